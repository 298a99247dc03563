/*
 * Keeps a standing unit facing the right way, choosing each frame between the live combat target
 * and the fixed start direction. It writes neither a move position nor a stage, so leaving this
 * state is up to the graph's transitions.
 */
#include "Units/Specifics/States/IdleState.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Extensions/Specifics/TransformExtensions.h"
#include "Units/Specifics/Conditions/Detail/ConditionInputs.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::AI {

IdleState::IdleState(Fundamentals::IAttributable& unit, Engine::Transform& transform, glm::vec3 startLookDirection,
                     bool useStartRotation)
    : _transform(&transform),
      _startLookDirection(startLookDirection),
      _useStartRotation(useStartRotation),
      _combatTargetAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(
          unit, "IdleState", "VariablesTag CombatTargetAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<Equipments::CharacteristicsTag, Combat::RotationSpeedAttribute>(
          unit, "IdleState", "CharacteristicsTag RotationSpeedAttribute")) {}

void IdleState::LogicUpdate() {
  Engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  // A target takes precedence over the start direction; once it is gone, the next frame begins
  // turning the unit back.
  if (const Combat::ICombatTarget* target = Detail::LiveTarget(*_combatTargetAttribute)) {
    Detail::TurnTowards(*transform, target->Transform()->Position(), *_rotationSpeedAttribute);
  } else if (_useStartRotation) {
    // Takes a direction, not a point as TurnTowards does, but scales the turn the same way: a
    // speed of 5 and a 0.02 s frame give 0.1.
    Extensions::TransformExtensions::LookInDirectionSmooth(*transform, _startLookDirection,
                                                           _rotationSpeedAttribute->Value() * Engine::Time::DeltaTime());
  }
}

}  // namespace Implementations::AI
