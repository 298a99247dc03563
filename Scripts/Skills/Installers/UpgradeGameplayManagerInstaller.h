#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"

namespace Implementations::Skills {

/// Registers the `GameplayUpgradeConfig` asset as an instance and `UpgradeGameplayManager` (the run's merge store) as
/// an entry point.
class UpgradeGameplayManagerInstaller
    : public Engine::Registered<UpgradeGameplayManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.UpgradeGameplayManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_gameplayUpgradeConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetGameplayUpgradeConfig(std::shared_ptr<GameplayUpgradeConfig> config) {
    _gameplayUpgradeConfig = std::move(config);
  }

 private:
  Engine::AssetPtr<GameplayUpgradeConfig> _gameplayUpgradeConfig;
};

}  // namespace Implementations::Skills
