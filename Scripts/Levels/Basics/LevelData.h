#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IData.h"
#include "Levels/Basics/GachaExclude.h"
#include "Levels/Basics/GameplayDropConfig.h"
#include "Levels/Basics/LevelUpConfig.h"
#include "Levels/Basics/SpawnConfig.h"

namespace Implementations::Levels {

/// One level's definition. The scene set and picture members name content assets by
/// key; the subsystems that use them read those assets. The waves and drops are inline.
class LevelData : public Engine::Registered<LevelData, Engine::ISerializable, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.LevelData, Game";

  const std::string& Name() const { return _name; }
  const std::string& LoadingDataKey() const { return _loadingData; }
  /// The level's waves; null when the level has none.
  const std::shared_ptr<Gameplay::SpawnConfig>& EnemiesSpawnConfig() const { return _enemiesSpawnConfig; }
  const std::shared_ptr<LevelUpConfig>& LevelLevelUpConfig() const { return _levelLevelUpConfig; }
  /// The level's item drops; null when the level drops nothing.
  const std::shared_ptr<GameplayDropConfig>& DropConfig() const { return _gameplayDropConfig; }
  const std::string& BgImageKey() const { return _bgImage; }
  bool IsGachaRestrictedUltimatesLogic() const { return _isGachaRestrictedUltimatesLogic; }
  const std::vector<GachaExclude>& GachaExcludes() const { return _gachaExcludes; }

  void SetName(std::string name) { _name = std::move(name); }
  void SetLoadingDataKey(std::string key) { _loadingData = std::move(key); }
  void SetEnemiesSpawnConfig(std::shared_ptr<Gameplay::SpawnConfig> config) { _enemiesSpawnConfig = std::move(config); }
  void SetLevelUpConfig(std::shared_ptr<LevelUpConfig> config) { _levelLevelUpConfig = std::move(config); }
  void SetDropConfig(std::shared_ptr<GameplayDropConfig> config) { _gameplayDropConfig = std::move(config); }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _name;
  std::string _loadingData;
  std::shared_ptr<Gameplay::SpawnConfig> _enemiesSpawnConfig;
  std::shared_ptr<LevelUpConfig> _levelLevelUpConfig;
  std::shared_ptr<GameplayDropConfig> _gameplayDropConfig;
  std::string _bgImage;
  bool _isGachaRestrictedUltimatesLogic = false;
  std::vector<GachaExclude> _gachaExcludes;
};

}  // namespace Implementations::Levels
