#include "Units/Specifics/Controllers/BossEnemyController.h"

#include <cmath>
#include <limits>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Game/Basics/Constants.h"

namespace Implementations::AI {

namespace {

/// The sample of the path nearest to `x` along x: a walk from the start in steps of 0.025
/// of the path that stops at the first sample that is not nearer. The zero vector when the
/// start is not at a finite distance.
glm::vec3 ClosestPathPosition(const Engine::SplinePathComponent& path, float x) {
  float t = 0.0f;
  glm::vec3 best = path.EvaluatePosition(t);
  float bestDistance = std::abs(best.x - x);
  if (!(bestDistance < std::numeric_limits<float>::max())) return glm::vec3(0.0f);
  while (true) {
    t += 0.025f;
    if (t > 1.0f) break;
    const glm::vec3 point = path.EvaluatePosition(t);
    const float distance = std::abs(point.x - x);
    if (!(distance < bestDistance)) break;
    best = point;
    bestDistance = distance;
  }
  return best;
}

}  // namespace

void BossEnemyController::Construct(Data::DataManager& dataManager, Events::EventsManager& eventsManager) {
  _dataManager = &dataManager;
  _eventsManager = &eventsManager;
}

void BossEnemyController::OnEnable() {
  MeleeEnemyController::OnEnable();
  _attackZonePath = Engine::ComponentHandle<Engine::SplinePathComponent>(
      _dataManager ? _dataManager->GetData<Engine::SplinePathComponent>(Game::Constants::AttackZonePath) : nullptr);
  if (_attackZonePath.Get() == nullptr)
    Engine::Log::Warning("{}: no \"{}\" is registered; the boss never reaches its attack zone",
                         GetGameObject().Name(), Game::Constants::AttackZonePath);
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
  if (_isInAttackZone || path == nullptr || _eventsManager == nullptr || !_graph.IsBuilt()) return;
  const glm::vec3 own = UnitTransform().Position();
  _closestPathPositionZ = ClosestPathPosition(*path, own.x).z;
  if (own.z > _closestPathPositionZ) return;
  _isInAttackZone = true;
  _eventsManager->Fire(Events::BossInAttackZoneEvent{});
}

}  // namespace Implementations::AI
