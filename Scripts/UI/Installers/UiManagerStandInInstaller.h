#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::UI {

/// Installs `UiManagerStandIn` as one instance for the run, resolvable as
/// `IUiManager` and as itself. No fields. The UI framework's installer takes its place.
class UiManagerStandInInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.UiManagerStandInInstaller, Game";
  using RegisteredBases = Engine::BasesOf<UiManagerStandInInstaller, Engine::ISerializable, Engine::IInstaller>;

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::UI
