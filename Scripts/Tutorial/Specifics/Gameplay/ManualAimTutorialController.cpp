/*
 * Measures spawned enemies against a spline zone and moves two tutorial steps on when one arrives.
 * Begin runs once the managers are injected, subscribes to spawns and highlight resets, and raises
 * _isWaitingForUnit. Spawn events then keep the nearest candidate in _firstUnit, and Update tests
 * it each frame. Arrival ends the spawn subscription, then either highlights the enemy or
 * completes the second step directly. The reset subscription stays until OnDisable, because the
 * reset it waits for comes after arrival.
 */
#include "Tutorial/Specifics/Gameplay/ManualAimTutorialController.h"

#include <glm/geometric.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Tutorial/Specifics/Gameplay/TutorialSelectedTargetChecker.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "UI/Basics/UiManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Paths/PathController.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Tutorial {

void ManualAimTutorialController::Construct(TutorialManager& tutorialManager, Events::EventsManager& eventsManager,
                                            std::shared_ptr<UI::UiManager> uiManager) {
  _tutorialManager = &tutorialManager;
  _eventsManager = &eventsManager;
  _uiManager = std::move(uiManager);
  _isConstructed = true;
}

void ManualAimTutorialController::OnEnable() { StartWhenConstructed().Forget(); }

Engine::Task<> ManualAimTutorialController::StartWhenConstructed() {
  while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  // Begin uses both managers without null checks, so it must not run before Construct has set
  // them.
  Begin();
}

void ManualAimTutorialController::Begin() {
  if (_tutorialManager->IsTutorialSequenceCompleted(_manualAimSequence)) {
    GetGameObject().SetActive(false);
    // Leaving before the subscriptions and the waiting flag keeps Update idle for a lesson already
    // passed.
    return;
  }
  if (auto* checker = _selectedTargetChecker.Get()) checker->Activate();
  // The token check prevents a second subscription if Begin runs again. Without a spawner no
  // candidate is recorded, and Update keeps returning early.
  if (auto* spawner = _enemiesSpawnController.Get(); spawner && !_spawnToken)
    _spawnToken = spawner->OnUnitSpawned.Subscribe([this](Units::Unit& unit) { OnUnitSpawned(unit); });
  if (!_resetToken)
    _resetToken = _eventsManager->Subscribe<Events::TutorialObjectHighlightReset>([this](Events::TutorialObjectHighlightReset&) {
      if (auto* anchor = _enemySelectedStep.Get()) anchor->Complete();
    });
  _isWaitingForUnit = true;
}

void ManualAimTutorialController::OnUnitSpawned(Units::Unit& unit) {
  // Kept even when the unit does not take the lead, so that Update has others to choose from if
  // the leader is lost.
  _spawned.emplace_back(&unit);
  Units::Unit* candidate = _firstUnit.Get();
  // IsGone must be tested first: it is true for null, which the distance call would dereference.
  if (IsGone(candidate) || DistanceToZone(unit) < DistanceToZone(*candidate)) _firstUnit = Engine::ComponentHandle<Units::Unit>(&unit);
}

bool ManualAimTutorialController::IsGone(const Units::Unit* unit) const {
  // The null test guards the two calls after it. A disabled unit counts as gone even without the
  // death attribute.
  return !unit || !unit->IsActiveAndEnabled() || unit->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
}

glm::vec3 ManualAimTutorialController::GetClosestPathPosition(float xPosition) const {
  const Engine::SplinePathComponent* zone = _gameplayZone.Get();
  // With no zone set the result is the world origin, and distances and the arrival test are then
  // taken from there.
  return zone ? Units::PathController::GetClosestPathPosition(*zone, xPosition) : glm::vec3(0.0f);
}

// The reference point depends on the unit's own x. For a unit at (2, 0, 9) whose zone point is (2,
// 0, 4), the result is 5.
float ManualAimTutorialController::DistanceToZone(const Units::Unit& unit) const {
  const glm::vec3 position = unit.GetGameObject().GetTransform().Position();
  return glm::distance(position, GetClosestPathPosition(position.x));
}

void ManualAimTutorialController::Update() {
  if (!_isWaitingForUnit) return;
  Units::Unit* candidate = _firstUnit.Get();
  if (IsGone(candidate)) {
    // The followed enemy died or left before reaching the zone: follow the nearest live one.
    _firstUnit = {};
    candidate = nullptr;
    // The lost unit is itself in this list, so it must be removed before the search or it could be
    // picked again. This also allows the loop below to dereference each handle unchecked.
    std::erase_if(_spawned, [this](const auto& handle) { return IsGone(handle.Get()); });
    for (const auto& handle : _spawned)
      if (!candidate || DistanceToZone(*handle.Get()) < DistanceToZone(*candidate)) candidate = handle.Get();
    if (!candidate) return;
    _firstUnit = Engine::ComponentHandle<Units::Unit>(candidate);
  }
  const glm::vec3 position = candidate->GetGameObject().GetTransform().Position();
  // Arrival looks at z alone, unlike the choice of candidate, which uses the full distance. With
  // the zone point at z = 4, a unit at 4.2 is still on its way and one at 4.0 has arrived.
  if (position.z > GetClosestPathPosition(position.x).z) return;

  // Lowering the flag makes arrival a single event, as later updates return on their first line.
  _isWaitingForUnit = false;
  if (auto* spawner = _enemiesSpawnController.Get(); spawner && _spawnToken) spawner->OnUnitSpawned.Unsubscribe(_spawnToken);
  _spawnToken = {};
  // Drops only the handles; candidate still points to the unit and is used below.
  _spawned.clear();
  Engine::Log::Info("Tutorial: '{}' reached the play zone", candidate->GetGameObject().Name());
  if (auto* anchor = _waitStep.Get()) anchor->Complete();
  if (!candidate->ContainAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>()) {
    if (auto* highlight = _highlightController.Get()) highlight->ApplyHighlight(candidate, false);
  } else {
    // Nothing was highlighted on this path, so no reset can be expected to complete the step, and
    // it is completed here. The flag also keeps TryResetHighlight from lifting a highlight this
    // lesson did not apply.
    _isSkip = true;
    if (auto* anchor = _enemySelectedStep.Get()) anchor->Complete();
  }
}

void ManualAimTutorialController::TryResetHighlight() {
  if (_isSkip) return;
  if (auto* highlight = _highlightController.Get()) highlight->ResetHighlight();
}

void ManualAimTutorialController::Unsubscribe() {
  if (auto* spawner = _enemiesSpawnController.Get(); spawner && _spawnToken) spawner->OnUnitSpawned.Unsubscribe(_spawnToken);
  // An empty token turns a repeated call into a no-op and lets Begin subscribe again after the
  // next enable.
  _spawnToken = {};
  if (_eventsManager && _resetToken) _eventsManager->Unsubscribe<Events::TutorialObjectHighlightReset>(_resetToken);
  _resetToken = {};
}

void ManualAimTutorialController::OnDisable() {
  Unsubscribe();
  _isWaitingForUnit = false;
}

void ManualAimTutorialController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_manualAimSequence", _manualAimSequence);
  archive.Field("_gameplayZone", _gameplayZone);
  archive.Field("_enemiesSpawnController", _enemiesSpawnController);
  archive.Field("_highlightController", _highlightController);
  archive.Field("_waitStep", _waitStep);
  archive.Field("_enemySelectedStep", _enemySelectedStep);
  archive.Field("_selectedTargetChecker", _selectedTargetChecker);
}

}  // namespace Implementations::Tutorial
