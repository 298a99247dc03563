#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Bootstrap {

/// Registers `AllSupportsLoadout` as the player's loadout, a stand-in until the items
/// module binds the equipped items and owned supports.
class AllSupportsLoadoutInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Bootstrap.AllSupportsLoadoutInstaller, Game";
  using RegisteredBases = Engine::BasesOf<AllSupportsLoadoutInstaller, Engine::ISerializable, Engine::IInstaller>;

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Bootstrap
