/*
 * Locks on to the first target found by switching scanning off, and resumes only when that target
 * is no longer alive. The game-lost subscription follows the enabled state and the current event
 * bus.
 */
#include "Combat/Specifics/Controllers/InitialTargetController.h"

#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"

namespace Implementations::Combat {

void InitialTargetController::Construct(Events::EventsManager& eventsManager) {
  // Leaves the old bus before the pointer changes. Construct and OnEnable may come in either
  // order, as the token check in Subscribe prevents a second subscription.
  Unsubscribe();
  _eventsManager = &eventsManager;
  if (IsActiveAndEnabled()) Subscribe();
}

void InitialTargetController::OnEnable() {
  SimpleTargetController::OnEnable();
  Subscribe();
}

void InitialTargetController::OnDisable() {
  Unsubscribe();
  SimpleTargetController::OnDisable();
}

void InitialTargetController::Subscribe() {
  if (_eventsManager == nullptr || _gameLostToken.value != 0) return;
  // Scanning stays off if a target had been taken, so the unit does not pick another after the
  // loss.
  _gameLostToken = _eventsManager->SubscribeWithoutArgument<Events::GameLostEvent>([this] { SetTarget(nullptr); });
}

void InitialTargetController::Unsubscribe() {
  if (_eventsManager != nullptr && _gameLostToken.value != 0)
    _eventsManager->Unsubscribe<Events::GameLostEvent>(_gameLostToken);
  _gameLostToken = {};
}

void InitialTargetController::Update() {
  // Must run before the base Update, which returns at once while scanning is off.
  if (Target() && !TargetProvider::IsAlive(*Target())) {
    ResetTarget();
    _scan = true;
  }
  SimpleTargetController::Update();
}

void InitialTargetController::FindTarget() {
  if (Target() || !_scan) return;
  SetTarget(
      TargetProvider::GetVisibleTarget(Origin(), OwnTarget(), _detectionRadius, _detectionMask, _obstaclesMask, false));
  if (Target()) _scan = false;
}

void InitialTargetController::Serialize(Engine::JsonArchive& archive) {
  SimpleTargetController::Serialize(archive);
  archive.Field("_detectionRadius", _detectionRadius);
}

}  // namespace Implementations::Combat
