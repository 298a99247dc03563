#include "Levels/Basics/LevelsManager.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {
namespace {

// Far above any level the game can reach; a larger number is damage, not progress.
constexpr std::int64_t kHighestSavedLevel = 100000;

struct SavedLevels {
  int current = 1;
  int available = 1;
  int passed = 0;
};

// One saved number as an integer; a float counts only when it is whole. Throws
// `JsonError` naming the record and the element when it is not in [lowest, kHighestSavedLevel].
int ReadLevelNumber(const Engine::Json& value, std::int64_t lowest, const std::string& key, const std::string& path,
                    const char* meaning) {
  const std::string expected = "expected " + std::string(meaning) + ", a whole number from " + std::to_string(lowest) +
                               " to " + std::to_string(kHighestSavedLevel);
  bool inRange = false;
  std::int64_t number = 0;
  if (value.is_number_unsigned()) {
    const std::uint64_t raw = value.get<std::uint64_t>();
    inRange = raw <= static_cast<std::uint64_t>(kHighestSavedLevel);
    number = static_cast<std::int64_t>(raw);
  } else if (value.is_number_integer()) {
    number = value.get<std::int64_t>();
    inRange = number >= lowest && number <= kHighestSavedLevel;
  } else if (value.is_number_float()) {
    // Compared as a double: casting an out-of-range double to an integer is undefined.
    const double raw = value.get<double>();
    inRange = std::isfinite(raw) && raw == std::floor(raw) && raw >= static_cast<double>(lowest) &&
              raw <= static_cast<double>(kHighestSavedLevel);
    if (inRange) number = static_cast<std::int64_t>(raw);
  }
  inRange = inRange && number >= lowest;
  if (!inRange) throw Engine::JsonError(key, path, expected + ", found " + value.dump());
  return static_cast<int>(number);
}

// The record [current, available, passed], bare or as {"$type", "$values"}. Returns
// nothing for an empty list; throws `JsonError` for anything else that is not a
// sound record: a current or available level below 1, an available level below the
// current one, a negative passed count, or a number above kHighestSavedLevel.
std::optional<SavedLevels> ReadSavedLevels(const std::string& text, const std::string& key) {
  const Engine::Json record = Engine::ParseJson(text, key);
  const bool wrapped = record.is_object();
  const Engine::Json* list = &record;
  if (wrapped) {
    auto values = record.find(Engine::kValuesMember);
    if (values == record.end()) throw Engine::JsonError(key, "$", "expected a \"$values\" list of three numbers");
    list = &*values;
  }
  const std::string listPath = wrapped ? "$.$values" : "$";
  if (!list->is_array()) throw Engine::JsonError(key, listPath, "expected a list of three numbers");
  if (list->empty()) return std::nullopt;
  if (list->size() < 3)
    throw Engine::JsonError(key, listPath, "expected three numbers, found " + std::to_string(list->size()));
  auto at = [&](std::size_t i) { return listPath + "[" + std::to_string(i) + "]"; };
  SavedLevels levels;
  levels.current = ReadLevelNumber((*list)[0], 1, key, at(0), "the current level");
  levels.available =
      ReadLevelNumber((*list)[1], levels.current, key, at(1), "the highest unlocked level, at least the current one");
  levels.passed = ReadLevelNumber((*list)[2], 0, key, at(2), "the count of passed levels");
  return levels;
}

}  // namespace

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
  if (!_databaseManager->Contain(key)) {
    ProvideLevelsToDatabase();
    return;
  }
  const std::optional<std::string> text = _databaseManager->TryReceive(key);
  if (!text) {
    // A file that cannot be read stays as it is; one too large to read was kept aside.
    if (!_databaseManager->Contain(key)) ProvideLevelsToDatabase();
    return;
  }
  try {
    const std::optional<SavedLevels> saved = ReadSavedLevels(*text, key);
    if (!saved) return;  // an empty list: keep the first-start values in memory only
    _previousLevel = _currentLevel = saved->current;
    _availableLevel = saved->available;
    _passedLevels = saved->passed;
  } catch (const Engine::JsonError& error) {
    // Not over a record that could not be moved aside.
    if (!_databaseManager->KeepAside(key, error.what()).empty()) ProvideLevelsToDatabase();
  }
}

std::shared_ptr<LevelData> LevelsManager::SelectLevel(int id) {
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
  if (_availableLevel < _currentLevel) {
    _availableLevel = _currentLevel;
    ProvideLevelsToDatabase();
  }
}

void LevelsManager::ProvideLevelsToDatabase() {
  const std::vector<int> levels{_currentLevel, _availableLevel, _passedLevels};
  _databaseManager->ProvideByQueue(_levelsConfig->LevelsDatabaseKey(), Engine::ToJson(levels).dump());
}

}  // namespace Implementations::Levels
