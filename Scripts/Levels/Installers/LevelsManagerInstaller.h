#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Levels {

/// Registers the levels manager as an entry point with the named parameter "levelsConfig".
class LevelsManagerInstaller
    : public Engine::Registered<LevelsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.LevelsManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_levelsConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetLevelsConfig(std::shared_ptr<LevelsConfig> config) { _levelsConfig = std::move(config); }

 private:
  Engine::AssetPtr<LevelsConfig> _levelsConfig;
};
}  // namespace Implementations::Levels
