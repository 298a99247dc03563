/*
 * Turns a unit and moves it along its own facing each frame, driven by a direction attribute.
 * OnEnable caches the attributes, and LateUpdate passes their values to StepAlongDirection, which
 * calls back into the lambda here for the turn before it moves the agent. The resulting factor is
 * kept in _moveVelocity, since the next frame's decay starts from it, and goes to the animator.
 */
#include "Units/Specifics/Movement/MoveDirectionAttributeHandler.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/EulerAngles.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Units/Specifics/Movement/Detail/DirectionStep.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/RotationOffsetAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void MoveDirectionAttributeHandler::SetNavigationAgent(Engine::NavMeshAgent* agent) {
  _navigationAgent = Engine::ComponentHandle<Engine::NavMeshAgent>(agent);
}

void MoveDirectionAttributeHandler::SetAnimationsController(Engine::Animator* animator) {
  _animationsController = Engine::ComponentHandle<Engine::Animator>(animator);
}

void MoveDirectionAttributeHandler::Deactivate() {
  // Zeroed here because LateUpdate stops writing the parameter once the handler is inactive;
  // _moveVelocity itself keeps its value.
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetFloat(_moveVelocityKey, 0.0f);
  AttributeHandler::Deactivate();
}

void MoveDirectionAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  const Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  // Attributes found on an earlier enable are kept, and those still missing are looked up again on
  // each enable.
  if (!_moveDirectionAttribute)
    _moveDirectionAttribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>();
  if (!_movementSpeedAttribute)
    _movementSpeedAttribute = unit->GetAttribute<Equipments::CharacteristicsTag, Combat::MovementSpeedAttribute>();
  if (!_rotationSpeedAttribute)
    _rotationSpeedAttribute = unit->GetAttribute<Equipments::CharacteristicsTag, Combat::RotationSpeedAttribute>();
  if (!_rotationOffsetAttribute)
    _rotationOffsetAttribute = unit->GetAttribute<Gameplay::ParametersTag, Combat::RotationOffsetAttribute>();
}

void MoveDirectionAttributeHandler::LateUpdate() {
  Engine::NavMeshAgent* agent = _navigationAgent.Get();
  if (!IsActive() || agent == nullptr || !_moveDirectionAttribute) return;
  const float seconds = Engine::Time::DeltaTime();
  // At speed 0 the unit still turns but covers no distance, and the factor does not decay.
  const float speed = _movementSpeedAttribute ? _movementSpeedAttribute->Value() : 0.0f;
  _moveVelocity = Detail::StepAlongDirection(
      *agent, _smoothingCurve, _moveDirectionAttribute->Value(), _moveVelocity, speed, seconds,
      [&](glm::vec3 direction, float length) {
        Engine::Transform& transform = agent->GetGameObject().GetTransform();
        const glm::vec3 offsetDegrees = _rotationOffsetAttribute ? _rotationOffsetAttribute->Value() : glm::vec3(0.0f);
        const float rotationSpeed = _rotationSpeedAttribute ? _rotationSpeedAttribute->Value() : 0.0f;
        // StepAlongDirection calls this only for a length above 0, so the division is defined and
        // yields the unit vector that the look rotation needs. The offset multiplies on the right,
        // so it applies in the turned frame.
        const glm::quat target =
            glm::quatLookAtLH(direction / length, glm::vec3(0, 1, 0)) * Engine::EulerAngles::ToRotation(offsetDegrees);
        // The clamp stops a long frame from overshooting: a rotation speed of 5 over 0.02 s covers
        // a tenth of the remaining turn, while 5 over 0.5 s gives 2.5 and is cut to 1, which lands
        // on the target.
        transform.SetRotation(
            glm::slerp(transform.Rotation(), target, std::clamp(rotationSpeed * seconds, 0.0f, 1.0f)));
        // The same offset also spins the unit, in degrees per second.
        transform.SetEulerAngles(transform.EulerAngles() + offsetDegrees * seconds);
        // The facing after the turn, not the wanted direction, so a unit still turning moves in an
        // arc.
        return transform.Forward();
      });
  // A decaying factor can arrive slightly negative: 0.03 at speed 4 over 0.02 s falls by 0.04 to
  // -0.01, and the next frame makes it 0.
  if (Engine::Animator* animator = _animationsController.Get()) animator->SetFloat(_moveVelocityKey, _moveVelocity);
}

void MoveDirectionAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_navigationAgent", _navigationAgent);
  archive.Field("_animationsController", _animationsController);
  archive.Field("_smoothingCurve", _smoothingCurve);
  archive.Field("_moveVelocityKey", _moveVelocityKey);
}

}  // namespace Implementations::Units
