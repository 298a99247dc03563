/*
 * Alternates between waiting and walking to randomly drawn points, with the _waiting flag choosing
 * which half of LogicUpdate runs. Enter starts with a wait, the end of a wait draws the target,
 * and arrival starts the next wait. DrawTarget bounds its own retries, so it always finishes
 * within one call.
 */
#include "Units/Specifics/States/RandomPatrolState.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

using Combat::MovePositionAttribute;
using Combat::RotationSpeedAttribute;

RandomPatrolState::RandomPatrolState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                                     glm::vec2 minBounds, glm::vec2 maxBounds, float patrolDistance,
                                     float stopDistance, float waitTime)
    : _transform(&transform),
      _minBounds(minBounds),
      _maxBounds(maxBounds),
      _patrolDistance(patrolDistance),
      _stopDistance(stopDistance),
      _waitTime(waitTime),
      _movePositionAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, MovePositionAttribute>(
          unit, "RandomPatrolState", "VariablesTag MovePositionAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<Equipments::CharacteristicsTag, RotationSpeedAttribute>(
          unit, "RandomPatrolState", "CharacteristicsTag RotationSpeedAttribute")) {}

// Draws a point, walks the patrol distance towards it, then corrects the result. The length check
// has to come after the clamping, since clamping can shorten the walk.
void RandomPatrolState::DrawTarget() {
  const Engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  const glm::vec3 own = transform->Position();
  glm::vec3 farthest = own;
  // Starting below zero lets the first rejected draw become the fallback even if its distance is
  // 0.
  float farthestDistance = -1.0f;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const float x = Engine::Random::Range(_minBounds.x, _maxBounds.x);
    // The y components of the bounds hold z limits.
    const float z = Engine::Random::Range(_minBounds.y, _maxBounds.y);
    const glm::vec3 towards = glm::vec3(x, own.y, z) - own;
    const float length = glm::length(towards);
    // A draw on top of the unit has no direction; the zero vector avoids dividing by zero and
    // makes the target the unit's own position.
    const glm::vec3 direction = length > 0.00001f ? towards / length : glm::vec3(0.0f);
    glm::vec3 target = own + direction * _patrolDistance;
    // With a patrol distance of 7, a draw straight behind gives a z offset of -7, which is below
    // -4 and becomes +4. That leaves a distance of 4, which passes the minimum of 3.5 if clamping
    // does not shorten it.
    if (target.z - own.z < _maxNegativeZOffset) target.z = own.z - _maxNegativeZOffset;
    target.x = std::min(std::max(target.x, _minBounds.x), _maxBounds.x);
    target.z = std::min(std::max(target.z, _minBounds.y), _maxBounds.y);
    target.y = own.y;
    const float distance = glm::distance(own, target);
    if (distance >= _patrolDistance * 0.5f) {
      _targetPosition = target;
      return;
    }
    if (distance > farthestDistance) {
      farthestDistance = distance;
      farthest = target;
    }
  }
  // The flag is not cleared by Enter, so the warning appears once per state object, not once per
  // entry.
  if (!_warned) {
    _warned = true;
    Engine::Log::Warning("{}: no patrol target at least {} m away within the patrol bounds after {} draws; "
                         "widen the bounds or shorten the patrol distance",
                         transform->GetGameObject().Name(), _patrolDistance * 0.5f, kMaxDraws);
  }
  _targetPosition = farthest;
}

void RandomPatrolState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  // This target is what TargetPosition reports during the first wait; another draw replaces it
  // before any walking starts.
  DrawTarget();
  _watch.Reset();
  _waiting = true;
}

void RandomPatrolState::LogicUpdate() {
  Engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  if (_waiting) {
    _watch.Tick(Engine::Time::DeltaTime());
    if (_watch.Check(_waitTime)) {
      _waiting = false;
      DrawTarget();
    }
    // Waiting leaves the stage as it was, so after an arrival it stays Completed until the next
    // walk sets Running. Walking begins in the update after the wait ends.
    return;
  }
  Detail::TurnTowards(*transform, _targetPosition, *_rotationSpeedAttribute);
  if (glm::distance(transform->Position(), _targetPosition) > _stopDistance) {
    _movePositionAttribute->SetValue(_targetPosition);
    _stage = StateStage::Running;
    return;
  }
  _watch.Reset();
  _waiting = true;
  Detail::Stop(*_movePositionAttribute, *transform);
  _stage = StateStage::Completed;
}

void RandomPatrolState::Exit() {
  if (Engine::Transform* transform = _transform.Get()) Detail::Stop(*_movePositionAttribute, *transform);
}

}  // namespace Implementations::AI
