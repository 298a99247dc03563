#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Levels/Specifics/ProgressLevelConfig.h"

namespace Implementations::Levels {

/// Registers the progress configuration as itself and the level-progress manager as an entry point.
class ProgressLevelManagerInstaller
    : public Engine::Registered<ProgressLevelManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.ProgressLevelManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_progressLevelConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetProgressLevelConfig(std::shared_ptr<ProgressLevelConfig> config) { _progressLevelConfig = std::move(config); }

 private:
  Engine::AssetPtr<ProgressLevelConfig> _progressLevelConfig;
};

}  // namespace Implementations::Levels
