/*
 * Keeps the score of one level run and decides when it is won. Enabling resets the counts,
 * subscribes to the spawner and the game events, and reads the level's totals. Spawned units are
 * then followed to their deaths, which add experience and kills; kills and waves also go to the
 * level progress and the run record. Each death, and the end of all waves, tests for a win, which
 * is announced two frames later unless a loss or the end of the run comes first. Construct must
 * come before enabling.
 */
#include "Gameplay/Specifics/Controllers/GameplayController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Basics/LevelRunRecord.h"
#include "Gameplay/Specifics/Controllers/ISkillPoolLoader.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Gameplay {

void GameplayController::Construct(Levels::LevelsManager& levelsManager, Events::EventsManager& eventsManager,
                                   Units::UnitsManager& unitsManager,
                                   Levels::ProgressLevelManager& progressLevelManager,
                                   GameplayManager& gameplayManager, LevelRunRecord& runRecord,
                                   std::vector<std::shared_ptr<ISkillPoolLoader>> skillPoolLoaders) {
  // The draw pool is optional: a container without one builds no pool at the run's start.
  if (!skillPoolLoaders.empty() && skillPoolLoaders.back()) {
    // The last loader in the list is the one used; the shared pointer keeps it alive for the raw
    // pointer set next.
    _injectedSkillPoolLoader = skillPoolLoaders.back();
    _skillPoolLoader = _injectedSkillPoolLoader.get();
  }
  _runRecord = &runRecord;
  _levelsManager = &levelsManager;
  _eventsManager = &eventsManager;
  _unitsManager = &unitsManager;
  _progressLevelManager = &progressLevelManager;
  _gameplayManager = &gameplayManager;
}

void GameplayController::OnEnable() {
  _lifetime.Begin();
  // The reset comes before the service check, so even an enable that returns early leaves no
  // counts from the previous run.
  _unisKilled = _wavesPassed = _experience = 0;
  _currentPlayerLevel = 1;
  _winPending = _runEnded = false;
  if (_runRecord != nullptr) _runRecord->Reset();
  if (_eventsManager == nullptr || _levelsManager == nullptr) {
    Engine::Log::Error("{}: the gameplay controller has no services; it must be injected before it is enabled",
                       GetGameObject().Name());
    return;
  }
  Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get();
  if (spawner == nullptr)
    Engine::Log::Error("{}: \"_enemiesSpawnController\" names no wave spawner; no kill or wave is counted",
                       GetGameObject().Name());
  else {
    _spawnedToken =
        spawner->OnUnitSpawned.Subscribe([this](Units::Unit& unit) { OnUnitSpawnedHandler(unit); }, Liveness());
    _waveToken = spawner->OnWavePassed.Subscribe([this](const Wave&) { OnWavePassedHandler(); }, Liveness());
    _completedToken = spawner->OnAllWavesCompleted.Subscribe([this] { OnAllWavesCompletedHandler(); }, Liveness());
  }
  _eventsManager->Subscribe<Events::BossInAttackZoneEvent>(this, &GameplayController::BossInAttackZoneHandler);
  _eventsManager->Subscribe<Events::BossKilledEvent>(this, &GameplayController::BossKilledHandler);
  _eventsManager->Subscribe<Events::GameWonEvent>(this, &GameplayController::GameWonHandler);
  _eventsManager->Subscribe<Events::GameLostEvent>(this, &GameplayController::GameLostHandler);
  // Set only once the services are known to exist. OnDisable checks it, so after an enable that
  // returned early it does not unsubscribe through a null events manager.
  _subscribed = true;

  const std::shared_ptr<Levels::LevelData> level = _levelsManager->GetCurrentLevelData();
  // Cleared first, so a level without a level-up config gets an empty ladder instead of the
  // previous level's.
  _requiredXP.clear();
  if (level && level->LevelLevelUpConfig()) _requiredXP = level->LevelLevelUpConfig()->RequiredXp();
  // Without a spawn config both totals are 0, so when the waves complete with no kills, 0 == 0
  // already counts as all killed.
  _totalUnitsAmount = level && level->EnemiesSpawnConfig() ? level->EnemiesSpawnConfig()->EnemiesAmount() : 0;
  _wavesCount = level && level->EnemiesSpawnConfig() ? level->EnemiesSpawnConfig()->WavesCount() : 0;
  if (_skillPoolLoader != nullptr) _skillPoolLoader->LoadGacha();
}

void GameplayController::OnDisable() {
  _lifetime.End();
  _winPending = false;
  if (!_subscribed) return;
  _subscribed = false;
  _eventsManager->Unsubscribe<Events::BossInAttackZoneEvent>(this, &GameplayController::BossInAttackZoneHandler);
  _eventsManager->Unsubscribe<Events::BossKilledEvent>(this, &GameplayController::BossKilledHandler);
  _eventsManager->Unsubscribe<Events::GameWonEvent>(this, &GameplayController::GameWonHandler);
  _eventsManager->Unsubscribe<Events::GameLostEvent>(this, &GameplayController::GameLostHandler);
  // Resolved again because the spawner may have gone since the enable; its tokens are then left
  // alone.
  if (Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get()) {
    spawner->OnUnitSpawned.Unsubscribe(_spawnedToken);
    spawner->OnWavePassed.Unsubscribe(_waveToken);
    spawner->OnAllWavesCompleted.Unsubscribe(_completedToken);
  }
}

void GameplayController::OnUnitSpawnedHandler(Units::Unit& unit) {
  // A unit announced again (a pooled one, or a new object where a destroyed one was) is heard once.
  if (auto found = _deathTokens.find(&unit); found != _deathTokens.end()) unit.OnDead.Unsubscribe(found->second);
  _deathTokens[&unit] = unit.OnDead.Subscribe([this](Units::Unit& dead) { OnUnitDeadHandler(dead); }, Liveness());
}

void GameplayController::OnUnitDeadHandler(Units::Unit& unit) {
  // Heard once: the unit is heard again only when the spawner announces it again.
  if (auto found = _deathTokens.find(&unit); found != _deathTokens.end()) {
    // Unsubscribe before erasing: the token lives in the map entry, and erasing makes the iterator
    // invalid.
    unit.OnDead.Unsubscribe(found->second);
    _deathTokens.erase(found);
  }
  AddExperience(unit);
  ++_unisKilled;
  _progressLevelManager->UpdateKills(_levelsManager->CurrentLevel(), _unisKilled);
  _runRecord->SetKills(_unisKilled);
  OnUnitKilled.Raise(unit);
  TestWin();
}

// With 5 waves, a win after 3 reports sets the count to 5, so a late report is dropped. After a
// loss at 3 waves, 3 < 5 and late reports still count.
void GameplayController::OnWavePassedHandler() {
  // A win has counted every wave already; a wave whose end the spawner reports after it adds nothing.
  if (_runEnded && _wavesPassed >= _wavesCount) return;
  ++_wavesPassed;
  _progressLevelManager->UpdateWaves(_levelsManager->CurrentLevel(), _wavesPassed);
  _runRecord->SetWavesReached(_wavesPassed);
  OnWavePasssed.Raise(_wavesPassed);
}

void GameplayController::OnAllWavesCompletedHandler() {
  // A level whose last enemy died before its waves were done, or one without enemies, is won here.
  TestWin();
}

void GameplayController::TestWin() {
  const Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get();
  if (spawner == nullptr || spawner->EndlessSpawn() || IsRunDecided()) return;
  // Either the kills match the configured total, or the spawner has finished its waves and has no
  // unit left alive. The second case covers a kill count that differs from the total. An endless
  // spawner never gets this far.
  const bool allKilled = _unisKilled == _totalUnitsAmount || (spawner->AllWavesCompleted() && spawner->AllUnitsDead());
  if (!allKilled || !_gameplayManager->IsGameplayStateActive()) return;
  // Set before the wait starts, so that a loss during the two frames can clear it.
  _winPending = true;
  WinAfterTwoFrames(_lifetime.Token()).Forget();
}

// Waits two updates, then checks the state again before firing the win. The token belongs to the
// enabled period, so the wait is tied to the controller staying enabled.
Engine::Task<> GameplayController::WinAfterTwoFrames(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  // A loss in the two frames, or the end of the run, takes the win back.
  if (!_winPending || _runEnded || !_gameplayManager->IsGameplayStateActive()) {
    _winPending = false;
    co_return;
  }
  _winPending = false;
  // Every unit of every wave was killed, so every wave came, the boss wave too: the spawner reports a
  // wave's end only after its delays, which a win (the level clock stopping with it) may never let run.
  if (_wavesPassed < _wavesCount) {
    _wavesPassed = _wavesCount;
    _progressLevelManager->UpdateWaves(_levelsManager->CurrentLevel(), _wavesPassed);
    _runRecord->SetWavesReached(_wavesPassed);
  }
  // Fired after the wave count is filled up, so that handlers find the final number in the
  // progress and the run record.
  _eventsManager->Fire(Events::GameWonEvent{});
}

// Only fires the event; the run is marked as ended by GameLostHandler, which also drops a pending
// win. Once the run has ended, further requests do nothing.
void GameplayController::RequestLoss() {
  if (_runEnded) return;
  _eventsManager->Fire(Events::GameLostEvent{});
}

void GameplayController::GameWonHandler() { _runEnded = true; }

void GameplayController::GameLostHandler() {
  _runEnded = true;
  _winPending = false;
}

// Returns 0 for a level that is not on the ladder, which looks the same as a real requirement of
// 0; callers that must tell them apart check the map itself.
int GameplayController::RequiredXp(int level) const {
  auto found = _requiredXP.find(level);
  return found == _requiredXP.end() ? 0 : found->second;
}

// Adds the unit's experience and climbs the ladder, firing one event per level gained. With
// requirements of 10, 20 and 50 for levels 1 to 3, a first kill worth 35 leaves 25 at level 2,
// then 5 at level 3: two events, and the bar shows 5 of 50.
void GameplayController::AddExperience(const Units::Unit& unit) {
  const auto id = unit.GetAttribute<ParametersTag, Units::UnitAttribute>();
  const std::shared_ptr<Units::UnitData> data = id ? _unitsManager->GetUnitData(id->Value()) : nullptr;
  const auto experience =
      data ? data->GetAttribute<Equipments::CharacteristicsTag, Combat::ExperienceAttribute>() : nullptr;
  if (!experience) {
    const std::string key = id ? id->Value() : std::string();
    // Each definition id is warned about once, however many of its units die; units without an id
    // share the empty key.
    if (_reportedUnits.insert(key).second)
      Engine::Log::Warning(
          "{}: the unit definition \"{}\" has no ExperienceAttribute under CharacteristicsTag; its "
          "kills give no experience",
          unit.GetGameObject().Name(), key);
  } else {
    _experience += experience->Value();
  }
  // The ladder ends at its first missing level; at its top the bar stays full.
  while (_requiredXP.contains(_currentPlayerLevel) && _experience >= RequiredXp(_currentPlayerLevel)) {
    if (!_requiredXP.contains(_currentPlayerLevel + 1)) {
      // With 20 required at the last level, 25 is cut to 20 and the surplus is lost, so the bar
      // reads 20 of 20. The break is needed because the loop condition would stay true.
      _experience = RequiredXp(_currentPlayerLevel);
      break;
    }
    _experience -= RequiredXp(_currentPlayerLevel);
    ++_currentPlayerLevel;
    _eventsManager->Fire(Events::GameplayLevelUp{_currentPlayerLevel});
  }
  // Raised on every kill, even one that gave no experience; with an empty ladder the requirement
  // passed is 0.
  OnExperienceGained.Raise(_experience, RequiredXp(_currentPlayerLevel));
}

// The level clock stands still from the boss entering the attack zone until BossKilledHandler
// unfreezes it.
void GameplayController::BossInAttackZoneHandler() {
  if (_gameplayManager) _gameplayManager->Clock().Freeze();
}
void GameplayController::BossKilledHandler() {
  if (_gameplayManager) _gameplayManager->Clock().Unfreeze();
}

// Only the spawner reference is stored; counts and ladder are rebuilt on each enable.
void GameplayController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_enemiesSpawnController", _enemiesSpawnController);
}

}  // namespace Implementations::Gameplay
