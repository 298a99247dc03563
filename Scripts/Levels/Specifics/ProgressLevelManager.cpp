/*
 * Keeps one progress record per level and saves the whole set as JSON under the key its config
 * gives. Initialize subscribes to the start, end, win and loss of a run, then loads the saved
 * records or builds defaults from the config's seeds and the level data. During a run, best waves
 * and kills change in memory; a counted result or the end of the run writes them out. Asking for a
 * level without a record creates and saves one.
 */
#include "Levels/Specifics/ProgressLevelManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/Detail/SavedNumbers.h"
#include "Vocabulary/Interfaces/IGameplayState.h"

namespace Implementations::Levels {
namespace {

constexpr const char* kMapTypeName =
    "System.Collections.Generic.Dictionary`2[[System.Int32],[Implementations.Levels.ProgressData, Game]], "
    "System.Private.CoreLib";
constexpr const char* kCasesTypeName = "System.Int32[], System.Private.CoreLib";

Engine::Json WriteRecord(const std::map<int, ProgressData>& records) {
  Engine::Json root = Engine::Json::object();
  root[Engine::kTypeMember] = kMapTypeName;
  for (const auto& [level, data] : records) {
    Engine::Json entry = Engine::Json::object();
    entry[Engine::kTypeMember] = std::string(ProgressData::kTypeName);
    entry["Level"] = data.Level;
    entry["Waves"] = data.Waves;
    entry["Kills"] = data.Kills;
    entry["TotalUnits"] = data.TotalUnits;
    entry["WinsAmount"] = data.WinsAmount;
    entry["DefeatsCount"] = data.DefeatsCount;
    Engine::Json cases = Engine::Json::object();
    cases[Engine::kTypeMember] = kCasesTypeName;
    cases[Engine::kValuesMember] = Engine::Json::array({data.CasesState()[0], data.CasesState()[1]});
    entry["CasesState"] = std::move(cases);
    root[std::to_string(level)] = std::move(entry);
  }
  return root;
}

// The member of `object` whose name equals `name` without regard to case.
const Engine::Json* FindMember(const Engine::Json& object, const std::string& name) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    // Sizes are compared first because std::equal reads as many characters from the name as the
    // key has. The cast is needed since std::tolower is undefined for negative char values other
    // than EOF.
    if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return &*it;
  }
  return nullptr;
}

// The saved map; throws `JsonError` naming the record and the path of the first
// element that is not sound: a member name that is not a level number, a record
// whose "Level" differs from its name, a count that is not a whole number from 0
// to kHighestSavedCount, or box states that are not two of 0 to 3.
std::map<int, ProgressData> ReadRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object()) throw Engine::JsonError(key, "$", "expected an object of progress records by level number");
  std::map<int, ProgressData> records;
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() == Engine::kTypeMember) continue;
    const std::string path = "$." + it.key();
    const int level = Detail::ReadLevelKey(it.key(), key, path);
    const Engine::Json& entry = *it;
    if (!entry.is_object()) throw Engine::JsonError(key, path, "expected a progress record object");
    auto count = [&](const char* name) {
      const Engine::Json* value = FindMember(entry, name);
      if (value == nullptr) throw Engine::JsonError(key, path, std::string("expected a member \"") + name + "\"");
      return Detail::ReadSavedCount(*value, key, path + "." + name);
    };
    // The constructor takes defeats before wins, unlike the member order. The empty braces start
    // both box states at 0, and the loop below replaces them.
    ProgressData data(count("Level"), count("Waves"), count("Kills"), count("TotalUnits"), count("DefeatsCount"),
                      count("WinsAmount"), {});
    if (data.Level != level)
      throw Engine::JsonError(
          key, path + ".Level",
          "expected the level of the member name, " + std::to_string(level) + ", found " + std::to_string(data.Level));
    const Engine::Json* cases = FindMember(entry, "CasesState");
    if (cases == nullptr) throw Engine::JsonError(key, path, "expected a member \"CasesState\"");
    std::string casesPath = path + ".CasesState";
    // Takes both the wrapped form that WriteRecord produces and a bare list of two; the path gains
    // ".$values" so that an error points at the right element.
    if (cases->is_object()) {
      cases = FindMember(*cases, Engine::kValuesMember);
      casesPath += ".$values";
      if (cases == nullptr) throw Engine::JsonError(key, casesPath, "expected the two box states");
    }
    if (!cases->is_array() || cases->size() != 2)
      throw Engine::JsonError(key, casesPath, "expected a list of two box states, found " + cases->dump());
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string at = casesPath + "[" + std::to_string(i) + "]";
      const int state = Detail::ReadSavedCount((*cases)[i], key, at);
      if (state > static_cast<int>(RewardBoxState::Opened))
        throw Engine::JsonError(key, at, "expected a box state from 0 to 3, found " + std::to_string(state));
      data.CasesState()[i] = state;
    }
    records.emplace(level, data);
  }
  return records;
}

}  // namespace

// Unsubscribes so that no event calls a destroyed object; while subscribed, this object needs the
// events manager and the gameplay state to be alive.
ProgressLevelManager::~ProgressLevelManager() { Dispose(); }

void ProgressLevelManager::Construct(LevelsManager& levelsManager, Database::DatabaseManager& databaseManager,
                                     std::shared_ptr<ProgressLevelConfig> progressLevelConfig,
                                     Gameplay::IGameplayState& gameplayState, Events::EventsManager& eventsManager) {
  _levelsManager = &levelsManager;
  _databaseManager = &databaseManager;
  _progressLevelConfig = std::move(progressLevelConfig);
  _gameplayState = &gameplayState;
  _eventsManager = &eventsManager;
}

void ProgressLevelManager::Initialize() {
  // A second call only reloads the records. Subscribing again would overwrite the two tokens, and
  // the first subscriptions could no longer be removed through them.
  if (!_subscribed) {
    _eventsManager->Subscribe<Events::GameWonEvent>(this, &ProgressLevelManager::GameWonHandler);
    _eventsManager->Subscribe<Events::GameLostEvent>(this, &ProgressLevelManager::GameLostHandler);
    _startToken = _gameplayState->GameplayStarted().Subscribe([this] { OnGameplayStartHandler(); });
    _endToken = _gameplayState->GameplayEnded().Subscribe([this] { OnGameplayEndHandler(); });
    _subscribed = true;
  }
  LoadOrCreateDefaults();
}

void ProgressLevelManager::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  _eventsManager->Unsubscribe<Events::GameWonEvent>(this, &ProgressLevelManager::GameWonHandler);
  _eventsManager->Unsubscribe<Events::GameLostEvent>(this, &ProgressLevelManager::GameLostHandler);
  _gameplayState->GameplayStarted().Unsubscribe(_startToken);
  _gameplayState->GameplayEnded().Unsubscribe(_endToken);
}

// Defaults are used when there is no record, when its text cannot be received and when it is not
// sound. The cases differ in whether the defaults are saved at once, so that data still under the
// key is not overwritten here.
void ProgressLevelManager::LoadOrCreateDefaults() {
  _levelProgress.clear();
  const std::string& key = _progressLevelConfig->LevelProgressKey();
  if (!_databaseManager->Contain(key)) {
    CreateDefaults();
    ProvideLevelProgress();
    return;
  }
  const std::optional<std::string> text = _databaseManager->TryReceive(key);
  if (!text) {
    // An unreadable file stays as it is and this run keeps the defaults in memory;
    // one too large to read was kept aside, so the defaults are saved.
    CreateDefaults();
    if (!_databaseManager->Contain(key)) ProvideLevelProgress();
    return;
  }
  try {
    _levelProgress = ReadRecord(*text, key);
  } catch (const Engine::JsonError& error) {
    CreateDefaults();
    // The defaults go under the key only when KeepAside returns something; on an empty result they
    // stay in memory.
    if (!_databaseManager->KeepAside(key, error.what()).empty()) ProvideLevelProgress();
  }
}

// Fills levels 1 up to the basic level count, so a count of 3 gives records 1, 2 and 3. Saving is
// left to the caller.
void ProgressLevelManager::CreateDefaults() {
  _levelProgress.clear();
  for (int level = 1; level <= _levelsManager->GetBasicsLevelsCount(); ++level)
    _levelProgress[level] =
        ProgressData(level, _progressLevelConfig->GetWavesCounts(level), _progressLevelConfig->GetKillsCounts(level),
                     EnemiesAmountOf(level), 0, 0,
                     {static_cast<int>(RewardBoxState::Closed), static_cast<int>(RewardBoxState::Closed)});
}

int ProgressLevelManager::EnemiesAmountOf(int level) const {
  const std::shared_ptr<LevelData> data = _levelsManager->GetLeveData(level);
  if (!data || !data->EnemiesSpawnConfig()) return 0;
  return data->EnemiesSpawnConfig()->EnemiesAmount();
}

// Even a plain lookup can add a record and queue a save. The reference points into the map: it
// survives other levels being added, but not a reload or RemoveLevel for this level.
ProgressData& ProgressLevelManager::GetProgressData(int level) {
  auto found = _levelProgress.find(level);
  return found != _levelProgress.end() ? found->second : CreateNewData(level);
}

// Goes through the levels in ascending order: if level 1 has box states 3 and 3 and level 2 has 3
// and 2, level 2 is returned. Null means that no record has an unopened box.
ProgressData* ProgressLevelManager::GetProgressDataWithoutOpenedCase() {
  for (auto& [level, data] : _levelProgress)
    for (int state : data.CasesState())
      if (state != static_cast<int>(RewardBoxState::Opened)) return &data;
  return nullptr;
}

// Outside active gameplay it returns before a missing record could be created. With 7 stored, 5
// changes nothing and 9 replaces it. The new best is not saved here; OnGameplayEndHandler or a
// counted result does that.
void ProgressLevelManager::UpdateBest(int level, int value, int ProgressData::*member) {
  if (!_gameplayState->IsGameplayStateActive()) return;
  ProgressData& data = GetProgressData(level);
  data.*member = std::max(data.*member, value);
}

void ProgressLevelManager::UpdateWaves(int level, int waves) { UpdateBest(level, waves, &ProgressData::Waves); }
void ProgressLevelManager::UpdateKills(int level, int kills) { UpdateBest(level, kills, &ProgressData::Kills); }

void ProgressLevelManager::CompleteLevel(int level) {
  ++GetProgressData(level).WinsAmount;
  ProvideLevelProgress();
}

void ProgressLevelManager::ResetDefeatsCount() {
  GetProgressData(_levelsManager->CurrentLevel()).DefeatsCount = 0;
  ProvideLevelProgress();
}

// The text is built at the call, so a later change to a record reaches the save only through
// another call.
void ProgressLevelManager::ProvideLevelProgress() {
  _databaseManager->ProvideByQueue(_progressLevelConfig->LevelProgressKey(), WriteRecord(_levelProgress).dump());
}

// Replaces any record the level has, so GetProgressData calls it only for a missing one. The
// assignment yields the map's own element, so the returned reference outlasts the call.
ProgressData& ProgressLevelManager::CreateNewData(int level) {
  ProgressData& data = _levelProgress[level] =
      ProgressData(level, _progressLevelConfig->GetWavesCounts(level), _progressLevelConfig->GetKillsCounts(level),
                   EnemiesAmountOf(level), 0, 0,
                   {static_cast<int>(RewardBoxState::Closed), static_cast<int>(RewardBoxState::Closed)});
  ProvideLevelProgress();
  return data;
}

// Changes memory only, so the removal is saved with the next write; asking for the level again
// builds a fresh record.
void ProgressLevelManager::RemoveLevel(int level) { _levelProgress.erase(level); }

// Without this reset, the first run's result would block those of later runs.
void ProgressLevelManager::OnGameplayStartHandler() { _resultCounted = false; }

void ProgressLevelManager::GameWonHandler() {
  // One result per run: a second end event of the same run is not counted again.
  if (_resultCounted) return;
  // Shared with GameLostHandler: a loss arriving after a win in the same run adds no defeat.
  _resultCounted = true;
  CompleteLevel(_levelsManager->CurrentLevel());
}

void ProgressLevelManager::GameLostHandler() {
  if (_resultCounted) return;
  _resultCounted = true;
  ++GetProgressData(_levelsManager->CurrentLevel()).DefeatsCount;
  ProvideLevelProgress();
}

// Saves the best waves and kills that UpdateBest changed in memory, even when the run ended
// without a counted result.
void ProgressLevelManager::OnGameplayEndHandler() { ProvideLevelProgress(); }

}  // namespace Implementations::Levels
