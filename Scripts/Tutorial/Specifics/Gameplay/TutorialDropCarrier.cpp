/*
 * Counts enemy spawns and gives a drop attribute to the one that brings the count to
 * _carrierNumber. Counting starts once the tutorial manager is injected and stops at marking or
 * disabling. The count and _isMarked outlast a disable, so an enabled carrier resumes where it
 * stopped and does not mark a second enemy.
 */
#include "Tutorial/Specifics/Gameplay/TutorialDropCarrier.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Levels/Specifics/WillDropItemAttribute.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Tutorial {

void TutorialDropCarrier::Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

void TutorialDropCarrier::SetEnemiesSpawnController(Spawners::EnemiesSpawnController* spawner) {
  // Set this before enabling: the start subscribes through this handle, and Unsubscribe uses
  // whichever spawner it names at that time.
  _enemiesSpawnController = Engine::ComponentHandle<Spawners::EnemiesSpawnController>(spawner);
}

Spawners::EnemiesSpawnController* TutorialDropCarrier::Spawner() const { return _enemiesSpawnController.Get(); }

void TutorialDropCarrier::OnEnable() { StartWhenConstructed().Forget(); }

Engine::Task<> TutorialDropCarrier::StartWhenConstructed() {
  while (_tutorialManager == nullptr) co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  // Does nothing if an enemy was already marked, a subscription is still held, or the lesson is
  // passed.
  if (_isMarked || _spawnToken || _tutorialManager->IsTutorialSequenceCompleted(_tutorialSequence)) co_return;
  Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get();
  if (spawner == nullptr) {
    Engine::Log::Warning("Tutorial drop carrier '{}': \"_enemiesSpawnController\" names no spawner; no enemy carries the lesson's drop",
                         GetGameObject().Name());
    co_return;
  }
  _spawnToken = spawner->OnUnitSpawned.Subscribe([this](Units::Unit& unit) { OnUnitSpawned(unit); });
}

void TutorialDropCarrier::OnUnitSpawned(Units::Unit& unit) {
  // With _carrierNumber at 3, the first two spawns stop here and the third goes on to be marked.
  if (++_spawned < _carrierNumber) return;
  _isMarked = true;
  Unsubscribe();
  // The unit may already carry the attribute from elsewhere, so it is added only when absent.
  if (!unit.ContainAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>())
    unit.AddAttribute<Gameplay::EffectsTag, Levels::WillDropItemAttribute>();
  Engine::Log::Info("Tutorial: '{}' carries the drop lesson's item", unit.GetGameObject().Name());
}

void TutorialDropCarrier::Unsubscribe() {
  if (auto* spawner = _enemiesSpawnController.Get(); spawner && _spawnToken) spawner->OnUnitSpawned.Unsubscribe(_spawnToken);
  _spawnToken = {};
}

void TutorialDropCarrier::OnDisable() { Unsubscribe(); }

void TutorialDropCarrier::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tutorialSequence", _tutorialSequence);
  archive.Field("_enemiesSpawnController", _enemiesSpawnController);
  archive.Field("_carrierNumber", _carrierNumber);
  // Checked only when reading. A value of 0 would pass the counter test at the first spawn, just
  // as 1 does.
  if (archive.IsReading() && _carrierNumber < 1) archive.Fail("expected \"_carrierNumber\" of 1 or more");
}

}  // namespace Implementations::Tutorial
