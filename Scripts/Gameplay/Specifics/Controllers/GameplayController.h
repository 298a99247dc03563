#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Gameplay/Basics/LevelRunRecord.h"
#include "Gameplay/Specifics/Controllers/ISkillPoolLoader.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Levels {
class LevelsManager;
class ProgressLevelManager;
}  // namespace Implementations::Levels
namespace Implementations::Units {
class UnitsManager;
}

namespace Implementations::Gameplay {

class GameplayManager;

/// The level scene's scorekeeper: counts kills and passed waves, turns kills into
/// in-run experience and levels (`GameplayLevelUp`), feeds the level-progress
/// record and the run's end line (`LevelRunRecord`) and decides the end of the run. The level is won when, with the run
/// active and the spawner not endless, every enemy of the level has been killed
/// or the last wave is done with every spawned enemy dead; `GameWonEvent` follows
/// two frames later unless the run ended meanwhile. A level with no enemy is won
/// once its waves are done. Each enabling ends with exactly one `GameWonEvent` or
/// `GameLostEvent`: a loss heard first cancels a pending win, and later end events
/// are not raised again. A boss in the attack zone freezes the level clock until
/// its wave is dead.
class GameplayController : public Engine::Registered<GameplayController, Engine::Component>,
                           public Engine::Injectable<GameplayController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.GameplayController, Game";

  void Construct(Levels::LevelsManager& levelsManager, Events::EventsManager& eventsManager,
                 Units::UnitsManager& unitsManager, Levels::ProgressLevelManager& progressLevelManager,
                 GameplayManager& gameplayManager, LevelRunRecord& runRecord,
                 std::vector<std::shared_ptr<ISkillPoolLoader>> skillPoolLoaders = {});
  /// The level-up draw whose pool is built when the controller is enabled; none builds nothing.
  void SetSkillPoolLoader(ISkillPoolLoader* loader) { _skillPoolLoader = loader; }
  void SetEnemiesSpawnController(Spawners::EnemiesSpawnController* spawner) {
    _enemiesSpawnController = Engine::ComponentHandle<Spawners::EnemiesSpawnController>(spawner);
  }

  /// Resets the counters, listens to the spawner and the boss events, takes the
  /// level's experience ladder and enemy total, and builds the skill pool.
  void OnEnable() override;
  /// Stops listening and drops a pending win.
  void OnDisable() override;

  int UnitsKilled() const { return _unisKilled; }
  int WavesPassed() const { return _wavesPassed; }
  /// The waves of the current level, read at enabling.
  int WavesCount() const { return _wavesCount; }
  int CurrentPlayerLevel() const { return _currentPlayerLevel; }
  int Experience() const { return _experience; }
  /// True once this run's end is decided: a win pending or raised, or a loss.
  bool IsRunDecided() const { return _winPending || _runEnded; }

  /// Ends the run as lost: raises `GameLostEvent` unless this run's end was raised already.
  void RequestLoss();
  /// Adds the experience of the unit's definition, firing one `GameplayLevelUp` per level gained.
  void AddExperience(const Units::Unit& unit);

  Engine::Event<Units::Unit&> OnUnitKilled;
  /// Raised with the new count of waves passed.
  Engine::Event<int> OnWavePasssed;
  /// Raised with the experience held and the experience the current in-run level needs.
  Engine::Event<int, int> OnExperienceGained;

  /// Reads or writes "_enemiesSpawnController" (a component of the level scene).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void OnUnitSpawnedHandler(Units::Unit& unit);
  void OnUnitDeadHandler(Units::Unit& unit);
  void OnWavePassedHandler();
  void OnAllWavesCompletedHandler();
  void BossInAttackZoneHandler();
  void BossKilledHandler();
  void GameWonHandler();
  void GameLostHandler();
  /// Runs the win test; when it holds, raises `GameWonEvent` two frames later.
  void TestWin();
  Engine::Task<> WinAfterTwoFrames(Engine::CancellationToken token);
  int RequiredXp(int level) const;

  Engine::ComponentHandle<Spawners::EnemiesSpawnController> _enemiesSpawnController;
  Events::EventsManager* _eventsManager = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  Units::UnitsManager* _unitsManager = nullptr;
  Levels::ProgressLevelManager* _progressLevelManager = nullptr;
  GameplayManager* _gameplayManager = nullptr;
  LevelRunRecord* _runRecord = nullptr;  // the counts the end line reports
  ISkillPoolLoader* _skillPoolLoader = nullptr;
  std::shared_ptr<ISkillPoolLoader> _injectedSkillPoolLoader;  // keeps the container's draw pool
  std::map<int, int> _requiredXP;  // the level's ladder: in-run level -> experience to leave it
  int _currentPlayerLevel = 1;
  int _experience = 0;
  int _unisKilled = 0;
  int _totalUnitsAmount = 0;
  int _wavesPassed = 0;
  int _wavesCount = 0;
  bool _winPending = false;  // the win test held; `GameWonEvent` waits its two frames
  bool _runEnded = false;    // this run's end event has been raised
  std::map<const Units::Unit*, Engine::SubscriptionToken> _deathTokens;  // units heard, by object
  std::set<std::string> _reportedUnits;                                  // unit ids whose missing experience was logged
  Engine::ScopedCancellation _lifetime;
  Engine::SubscriptionToken _spawnedToken, _waveToken, _completedToken;
  bool _subscribed = false;
};

}  // namespace Implementations::Gameplay
