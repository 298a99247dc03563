/*
 * Keeps the player's level numbers in memory and stores three of them as one database record.
 * Construct must come before Initialize, which loads the record or falls back to first-start
 * values. The previous level is not stored, so after a load it equals the current one.
 */
#include "Levels/Basics/LevelsManager.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

void LevelsManager::Construct(std::shared_ptr<LevelsConfig> levelsConfig, Database::DatabaseManager& databaseManager) {
  _levelsConfig = std::move(levelsConfig);
  _databaseManager = &databaseManager;
}

void LevelsManager::ResetToFirstStart() {
  _previousLevel = _currentLevel = _availableLevel = 1;
  _passedLevels = 0;
}

void LevelsManager::Initialize() {
  ResetToFirstStart();
  const std::string& key = _levelsConfig->LevelsDatabaseKey();
  if (_databaseManager->Contain(key)) {
    const std::string text = _databaseManager->Receive(key);
    std::vector<int> levels;
    try {
      Engine::FromJson(Engine::ParseJson(text, key), levels, key);
    } catch (const Engine::JsonError& error) {
      _databaseManager->KeepAside(key, error.what());
    }
    // Three numbers or nothing: a shorter list would leave the levels half-set.
    if (levels.size() >= 3) {
      // A record of [4, 7, 6] gives current and previous 4, available 7 and passed 6; further
      // numbers are ignored.
      _previousLevel = _currentLevel = levels[0];
      _availableLevel = levels[1];
      _passedLevels = levels[2];
      return;
    }
    // Contain is asked again because the catch above may already have set the record aside.
    if (!levels.empty() && _databaseManager->Contain(key))
      _databaseManager->KeepAside(key, "expected three numbers, found " + std::to_string(levels.size()));
    if (_databaseManager->Contain(key)) return;  // an empty list: keep the first-start values in memory only
  }
  ProvideLevelsToDatabase();
}

std::shared_ptr<LevelData> LevelsManager::SelectLevel(int id) {
  // Selecting the current level again must not overwrite the previous one with it.
  if (id != _currentLevel) {
    _previousLevel = _currentLevel;
    _currentLevel = id;
  }
  return GetCurrentLevelData();
}

void LevelsManager::IncreaseLevel() {
  _previousLevel = _currentLevel;
  ++_currentLevel;
  ++_passedLevels;
  // From current 3 with 7 available, the current level becomes 4 and nothing is queued; from 7
  // with 7, both become 8 and are saved.
  if (_availableLevel < _currentLevel) {
    _availableLevel = _currentLevel;
    ProvideLevelsToDatabase();
  }
}

void LevelsManager::ProvideLevelsToDatabase() {
  // The order must match the indexes Initialize reads.
  const std::vector<int> levels{_currentLevel, _availableLevel, _passedLevels};
  _databaseManager->ProvideByQueue(_levelsConfig->LevelsDatabaseKey(), Engine::ToJson(levels).dump());
}

}  // namespace Implementations::Levels
