#pragma once

#include <memory>
#include <string>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/IInitializable.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Vocabulary/Interfaces/IBasicLevelsCount.h"

namespace Implementations::Levels {

/// The player's place in the level sequence: current, available, previous and
/// passed levels. Saves [current, available, passed] under the configured key.
class LevelsManager : public Engine::IInitializable, public Rewards::IBasicLevelsCount {
 public:
  void Construct(std::shared_ptr<LevelsConfig> levelsConfig, Database::DatabaseManager& databaseManager);
  /// Loads the levels record, writing the first-start values when there is none. A record
  /// that is not a sound [current, available, passed] (see the source) is kept aside and
  /// the first-start values are written; one that cannot be read is left as it is.
  void Initialize() override;

  int PreviousLevel() const { return _previousLevel; }
  int CurrentLevel() const { return _currentLevel; }
  int AvailableLevel() const { return _availableLevel; }
  int PassedLevels() const { return _passedLevels; }

  std::shared_ptr<LevelData> GetLeveData(int id) const { return _levelsConfig->GetLevelData(id); }
  std::shared_ptr<LevelData> GetCurrentLevelData() const { return GetLeveData(_currentLevel); }
  int GetBasicsLevelsCount() const override { return _levelsConfig->BasicsLevelsCount(); }
  int GetLoopsLevelsCount() const { return _levelsConfig->LoopsLevelsCount(); }

  /// Makes `id` the current level (the old one becomes the previous); nothing is saved.
  std::shared_ptr<LevelData> SelectLevel(int id);
  /// Moves past the current level; saves when that unlocks a new level.
  void IncreaseLevel();
  /// Queues the write of [current, available, passed].
  void ProvideLevelsToDatabase();

 private:
  void ResetToFirstStart();

  std::shared_ptr<LevelsConfig> _levelsConfig;
  Database::DatabaseManager* _databaseManager = nullptr;
  int _previousLevel = 1;
  int _currentLevel = 1;
  int _availableLevel = 1;
  int _passedLevels = 0;
};

}  // namespace Implementations::Levels
