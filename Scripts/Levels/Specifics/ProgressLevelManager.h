#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Levels/Specifics/ProgressData.h"
#include "Levels/Specifics/ProgressLevelConfig.h"

namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Gameplay {
class IGameplayState;
}

namespace Implementations::Levels {

class LevelsManager;

/// One progress record per level, saved as one record under the configured key.
/// Counts one win or defeat per run from the end events, keeps the best waves and
/// kills reported while a run is active, and saves at the end of every run.
class ProgressLevelManager : public Engine::IInitializable, public Engine::IDisposable {
 public:
  ProgressLevelManager() = default;
  ~ProgressLevelManager() override;
  ProgressLevelManager(const ProgressLevelManager&) = delete;
  ProgressLevelManager& operator=(const ProgressLevelManager&) = delete;

  void Construct(LevelsManager& levelsManager, Database::DatabaseManager& databaseManager,
                 std::shared_ptr<ProgressLevelConfig> progressLevelConfig, Gameplay::IGameplayState& gameplayState,
                 Events::EventsManager& eventsManager);

  /// Subscribes to the end events and the end of the run, then loads the saved
  /// records. Without a record, one per basic level is made and saved once. A
  /// record that is not sound (see the source) is kept aside, with an error naming
  /// what and where, and the defaults are used and saved.
  void Initialize() override;
  /// Unsubscribes what `Initialize` subscribed.
  void Dispose() override;

  /// The level's record, made (and saved) first when missing.
  ProgressData& GetProgressData(int level);
  /// The first record, in level order, with a box that is not opened; null when none.
  ProgressData* GetProgressDataWithoutOpenedCase();
  /// Raises the level's best waves while a run is active; not saved until the next save.
  void UpdateWaves(int level, int waves);
  /// Raises the level's best kills while a run is active; not saved until the next save.
  void UpdateKills(int level, int kills);
  /// Adds one win to the level and saves.
  void CompleteLevel(int level);
  /// Sets the current level's defeat count to 0 and saves.
  void ResetDefeatsCount();
  /// Queues the write of every record.
  void ProvideLevelProgress();
  /// Adds a new record for the level (seeded waves and kills, the level's enemy total, boxes closed) and saves.
  ProgressData& CreateNewData(int level);
  /// Removes the level's record, without saving.
  void RemoveLevel(int level);

  /// Every record by level.
  const std::map<int, ProgressData>& LevelProgress() const { return _levelProgress; }

 private:
  void GameWonHandler();
  void GameLostHandler();
  void OnGameplayStartHandler();
  void OnGameplayEndHandler();
  void UpdateBest(int level, int value, int ProgressData::*member);
  void LoadOrCreateDefaults();
  void CreateDefaults();
  int EnemiesAmountOf(int level) const;

  LevelsManager* _levelsManager = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  Gameplay::IGameplayState* _gameplayState = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  std::shared_ptr<ProgressLevelConfig> _progressLevelConfig;
  std::map<int, ProgressData> _levelProgress;  // levels are added in ascending order, so this is also their order
  bool _resultCounted = false;                 // a win or defeat was counted in this run
  bool _subscribed = false;
  Engine::SubscriptionToken _startToken;
  Engine::SubscriptionToken _endToken;
};

}  // namespace Implementations::Levels
