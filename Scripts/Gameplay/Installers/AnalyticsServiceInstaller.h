#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Gameplay {

/// Registers the analytics service as a single instance.
class AnalyticsServiceInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.AnalyticsServiceInstaller, Game";
  using RegisteredBases = Engine::BasesOf<AnalyticsServiceInstaller, Engine::ISerializable, Engine::IInstaller>;

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Gameplay
