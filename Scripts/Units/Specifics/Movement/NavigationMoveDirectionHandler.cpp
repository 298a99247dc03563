/*
 * Moves the agent by direct steps, with one float, `_moveVelocity`, carried from frame to frame.
 * `OnEnable` resolves the attributes, then each `LateUpdate` passes the current direction, speed
 * and previous factor to `Detail::StepAlongDirection` and stores the factor it returns. The
 * animator only mirrors that factor and never influences the movement.
 */
#include "Units/Specifics/Movement/NavigationMoveDirectionHandler.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Units/Specifics/Movement/Detail/DirectionStep.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void NavigationMoveDirectionHandler::SetNavigationAgent(Engine::NavMeshAgent* agent) {
  _navigationAgent = Engine::ComponentHandle<Engine::NavMeshAgent>(agent);
}

void NavigationMoveDirectionHandler::SetAnimationsController(Engine::Animator* animator) {
  _animationsController = Engine::ComponentHandle<Engine::Animator>(animator);
}

void NavigationMoveDirectionHandler::Deactivate() {
  // `LateUpdate` returns early while inactive, so without this write the animator would keep the
  // last factor. `_moveVelocity` itself is kept, and the next active frame continues from it.
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetFloat(_moveVelocityKey, 0.0f);
  AttributeHandler::Deactivate();
}

void NavigationMoveDirectionHandler::OnEnable() {
  AttributeHandler::OnEnable();
  const Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  // A lookup that finds nothing is repeated at the next enable; an attribute once found is kept.
  if (!_moveDirectionAttribute)
    _moveDirectionAttribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>();
  if (!_movementSpeedAttribute)
    _movementSpeedAttribute = unit->GetAttribute<Equipments::CharacteristicsTag, Combat::MovementSpeedAttribute>();
}

void NavigationMoveDirectionHandler::LateUpdate() {
  Engine::NavMeshAgent* agent = _navigationAgent.Get();
  if (!IsActive() || agent == nullptr || !_moveDirectionAttribute) return;
  const float seconds = Engine::Time::DeltaTime();
  // A missing speed attribute counts as speed 0; the step still runs.
  const float speed = _movementSpeedAttribute ? _movementSpeedAttribute->Value() : 0.0f;
  // The lambda yields the zero vector for lengths up to 0.00001, which avoids dividing by zero;
  // (3, 0, 4) with length 5 becomes (0.6, 0, 0.8).
  _moveVelocity = Detail::StepAlongDirection(
      *agent, _smoothingCurve, _moveDirectionAttribute->Value(), _moveVelocity, speed, seconds,
      [](glm::vec3 direction, float length) { return length > 0.00001f ? direction / length : glm::vec3(0.0f); });
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetFloat(_moveVelocityKey, _moveVelocity);
}

void NavigationMoveDirectionHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_navigationAgent", _navigationAgent);
  archive.Field("_animationsController", _animationsController);
  archive.Field("_smoothingCurve", _smoothingCurve);
  archive.Field("_moveVelocityKey", _moveVelocityKey);
}

}  // namespace Implementations::Units
