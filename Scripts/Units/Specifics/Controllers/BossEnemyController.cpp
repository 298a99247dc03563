/*
 * Adds a one-time announcement to the melee controller. Each override runs the base version first
 * and then handles the zone: OnEnable looks up the path and clears the flag, Update checks the
 * boss's position after the graph has ticked, and OnDisable clears the flag again so that a reused
 * boss can announce itself anew.
 */
#include "Units/Specifics/Controllers/BossEnemyController.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Game/Basics/Constants.h"
#include "Units/Specifics/Paths/PathController.h"

namespace Implementations::AI {

void BossEnemyController::Construct(Data::DataManager& dataManager, Events::EventsManager& eventsManager) {
  _dataManager = &dataManager;
  _eventsManager = &eventsManager;
}

void BossEnemyController::OnEnable() {
  MeleeEnemyController::OnEnable();
  // Without a prior Construct the data manager is null; the handle is then empty and the warning
  // below is logged.
  _attackZonePath = Engine::ComponentHandle<Engine::SplinePathComponent>(
      _dataManager ? _dataManager->GetData<Engine::SplinePathComponent>(Game::Constants::AttackZonePath) : nullptr);
  if (_attackZonePath.Get() == nullptr)
    Engine::Log::Warning("{}: no \"{}\" is registered; the boss never reaches its attack zone", GetGameObject().Name(),
                         Game::Constants::AttackZonePath);
  _isInAttackZone = false;
}

void BossEnemyController::OnDisable() {
  MeleeEnemyController::OnDisable();
  _isInAttackZone = false;
}

void BossEnemyController::Update() {
  MeleeEnemyController::Update();
  WatchAttackZone();
}

void BossEnemyController::WatchAttackZone() {
  const Engine::SplinePathComponent* path = _attackZonePath.Get();
  // A built graph also implies that OnEnable found a transform, which UnitTransform needs because
  // it dereferences without a check.
  if (_isInAttackZone || path == nullptr || _eventsManager == nullptr || !_graph.IsBuilt()) return;
  const glm::vec3 own = UnitTransform().Position();
  _closestPathPositionZ = Units::PathController::GetClosestPathPosition(*path, own.x).z;
  // The boss approaches from greater z: with the path point at z 12, a boss at 12.5 keeps waiting
  // and one at 12 fires.
  if (own.z > _closestPathPositionZ) return;
  // Set before the event goes out, so a handler that asks IsInAttackZone already gets true.
  _isInAttackZone = true;
  _eventsManager->Fire(Events::BossInAttackZoneEvent{});
}

}  // namespace Implementations::AI
