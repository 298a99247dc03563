/*
 * Turns the unit at a limited speed towards a fixed world rotation, working from the angle still
 * left in each update. When turning to the target is enabled and TurnToTarget returns true, the
 * fixed rotation is skipped for that update; otherwise it applies.
 */
#include "Units/Specifics/States/SpecificRotationAttackState.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"

namespace Implementations::AI {

SpecificRotationAttackState::SpecificRotationAttackState(Fundamentals::IAttributable& unit,
                                                         Engine::Transform& transform, bool rotateToTarget,
                                                         glm::quat targetRotation)
    : AttackState(unit, transform, rotateToTarget), _targetRotation(targetRotation) {}

void SpecificRotationAttackState::LogicUpdate() {
  if (_rotateToTarget && TurnToTarget()) return;
  Engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  const glm::quat from = transform->Rotation();
  // A quaternion and its negation are the same rotation, so the sign is dropped to measure the
  // shorter angle.
  const float dot = std::abs(glm::dot(from, _targetRotation));
  // Rounding can push the dot product just above 1, where acos would return NaN.
  const float angle = glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
  const float step = _rotationSpeedAttribute->Value() * Engine::Time::DeltaTime();
  // Snaps when about 0.16 degrees or less remain, which also keeps a zero angle out of the
  // division below.
  if (angle == 0.0f || dot > 0.999999f) {
    transform->SetRotation(_targetRotation);
    return;
  }
  // At 90 degrees per second and a 0.1 second frame the step is 9, so 45 degrees left gives a
  // fraction of 0.2, and 6 left is capped at 1.
  transform->SetRotation(glm::slerp(from, _targetRotation, std::min(1.0f, step / angle)));
}

}  // namespace Implementations::AI
