/*
 * Ends a running level as a win through one coroutine. A key press or a direct call reaches Win,
 * which checks the required services, sets the running mark and starts Run. Run stops the
 * spawning, marks the enemies dead, waits a frame, grants the remaining drops, records progress
 * and fires the win event last. The mark turns away a second call during a run; disabling the
 * component clears it, and Run then leaves at its next cancellation check.
 */
#include "Gear/Specifics/Cheats/WinCheatGameplay.h"

#ifndef NDEBUG

#include "Engine/Content/ObjectReferences.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Input/Key.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/SpawnConfig.h"
#include "Gameplay/Specifics/Controllers/GameplayController.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Levels/Basics/LevelData.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Gear {

namespace {

// The layer the enemies stand on; the shipped collision matrix names it "Enemy".
int EnemyLayer(Engine::PhysicsSystem* physics) {
  // Looking the layer up by name follows the collision matrix; the fixed 4 serves when there is no
  // physics system or the lookup gives a negative number.
  if (physics) {
    const int layer = physics->World().Matrix().LayerFromName("Enemy");
    if (layer >= 0) return layer;
  }
  return 4;
}

}  // namespace

void WinCheatGameplay::Construct(std::vector<std::shared_ptr<Levels::GameplayDropManager>> gameplayDropManager,
                                 std::vector<std::shared_ptr<Levels::ProgressLevelManager>> progressLevelManager,
                                 std::vector<std::shared_ptr<Levels::LevelsManager>> levelsManager,
                                 std::vector<std::shared_ptr<Gameplay::GameplayManager>> gameplayManager,
                                 std::vector<std::shared_ptr<Events::EventsManager>> eventsManager,
                                 std::vector<std::shared_ptr<Engine::IKeyState>> keys,
                                 std::vector<std::shared_ptr<Engine::PhysicsSystem>> physics) {
  // Of several entries the first is taken, and an empty list gives null. The members do not own
  // the services, which must stay alive as long as this component uses them.
  _gameplayDropManager = gameplayDropManager.empty() ? nullptr : gameplayDropManager.front().get();
  _progressLevelManager = progressLevelManager.empty() ? nullptr : progressLevelManager.front().get();
  _levelsManager = levelsManager.empty() ? nullptr : levelsManager.front().get();
  _gameplayManager = gameplayManager.empty() ? nullptr : gameplayManager.front().get();
  _eventsManager = eventsManager.empty() ? nullptr : eventsManager.front().get();
  _keys = keys.empty() ? nullptr : keys.front().get();
  _physics = physics.empty() ? nullptr : physics.front().get();
}

void WinCheatGameplay::SetControllers(Gameplay::GameplayController* gameplayController,
                                      Spawners::EnemiesSpawnController* enemiesSpawnController) {
  _gameplayController = Engine::ComponentHandle<Gameplay::GameplayController>(gameplayController);
  _enemiesSpawnController = Engine::ComponentHandle<Spawners::EnemiesSpawnController>(enemiesSpawnController);
}

void WinCheatGameplay::Update() {
  if (_keys == nullptr || _key.empty()) return;
  // The name is resolved on each frame, so a changed key takes effect at once, and a name that
  // yields no key does nothing.
  const auto key = Engine::KeyFromName(_key);
  if (key && _keys->WasPressedThisFrame(*key)) Win();
}

void WinCheatGameplay::OnDisable() { _inProgress = false; }

void WinCheatGameplay::Win() {
  if (_inProgress) return;
  // Only these two are required, because Run uses both without a null check; it tests the other
  // services where it needs them.
  if (_eventsManager == nullptr || _levelsManager == nullptr) {
    Engine::Log::Error("{}: the win cheat was not injected", GetGameObject().Name());
    return;
  }
  _inProgress = true;
  Run(DisableCancellationToken()).Forget();
}

Engine::Task<> WinCheatGameplay::Run(Engine::CancellationToken token) {
  Engine::Log::Info("Win cheat: the level is won by hand");
  Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get();
  if (spawner != nullptr) spawner->StopSpawn();
  const int enemyLayer = EnemyLayer(_physics);
  {
    const Engine::SceneManager& scenes = GetGameObject().Manager();
    // The enemies are collected before any is marked, so the effects of a death cannot disturb the
    // walk over the scenes. Each handle is resolved again below, in case an earlier death removed
    // that unit.
    std::vector<Engine::ComponentHandle<Units::Unit>> enemies;
    for (Engine::Scene* scene : scenes.LoadedScenes())
      for (Engine::GameObject* root : scene->Roots())
        for (Units::Unit* unit : root->GetComponentsInChildren<Units::Unit>())
          if (unit->IsActiveAndEnabled() && unit->GetGameObject().Layer() == enemyLayer) enemies.emplace_back(unit);
    for (const auto& enemy : enemies)
      if (Units::Unit* unit = enemy.Get()) unit->AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
  }
  try {
    // The kill count is read only after this wait, so deaths handled in the meantime are part of
    // it.
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    co_return;  // disabled meanwhile: the mark is already cleared
  }
  const Gameplay::GameplayController* controller = _gameplayController.Get();
  const int kills = controller != nullptr ? controller->UnitsKilled() : 0;
  // Looked up again, because the spawner may have gone during the wait.
  spawner = _enemiesSpawnController.Get();
  if (spawner != nullptr && _gameplayDropManager != nullptr) {
    const std::vector<int> targets = spawner->DropTargets();
    for (const int target : targets) {
      // With 12 kills and targets 5, 12 and 20, the first is skipped and the other two are
      // granted: a target equal to the count is still due.
      if (target < kills) continue;
      if (!_gameplayDropManager->PickItemReward()) {
        Engine::Log::Error("Could not get drop reward");
        _inProgress = false;
        co_return;
      }
      // A refused grant is logged by the drop manager ("Can`t receive drop reward: ..."); the cheat goes on.
      co_await _gameplayDropManager->DropItemReward();
      // Disabling during the grant has already cleared the mark, so leaving here only skips the
      // progress and the win event.
      if (token.IsCancellationRequested()) co_return;
    }
  }
  const int level = _levelsManager->CurrentLevel();
  const auto data = _levelsManager->GetCurrentLevelData();
  const auto spawn = data ? data->EnemiesSpawnConfig() : nullptr;
  if (_progressLevelManager != nullptr) {
    // With a spawn configuration the full totals go in: 30 configured enemies are recorded as 30
    // even if 12 were counted. Without one, the counted kills and 0 waves are used.
    _progressLevelManager->UpdateKills(level, spawn ? spawn->EnemiesAmount() : kills);
    _progressLevelManager->UpdateWaves(level, spawn ? spawn->WavesCount() : 0);
  }
  _eventsManager->Fire(Events::GameWonEvent{});
  _inProgress = false;
}

void WinCheatGameplay::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gameplayController", _gameplayController);
  archive.Field("_enemiesSpawnController", _enemiesSpawnController);
  archive.Field("_key", _key);
}

}  // namespace Implementations::Gear

#endif
