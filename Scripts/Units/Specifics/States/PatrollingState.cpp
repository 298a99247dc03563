/*
 * Leads a unit around a list of points by writing the current point into its move position, and
 * uses a stopwatch to decide when to advance. The point index survives Exit and Enter, so a patrol
 * that was interrupted resumes at the point it was heading for, while the stopwatch starts over.
 */
#include "Units/Specifics/States/PatrollingState.h"

#include <glm/geometric.hpp>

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

PatrollingState::PatrollingState(Fundamentals::IAttributable& unit, Engine::Transform& transform,
                                 std::vector<Engine::Transform*> patrolPoints, float patrolRate, float stopDistance)
    : _transform(&transform),
      _patrollRate(patrolRate),
      _stopDistance(stopDistance),
      _movePositionAttribute(Detail::RequireAttribute<Gameplay::VariablesTag, MovePositionAttribute>(
          unit, "PatrollingState", "VariablesTag MovePositionAttribute")),
      _rotationSpeedAttribute(Detail::RequireAttribute<Equipments::CharacteristicsTag, RotationSpeedAttribute>(
          unit, "PatrollingState", "CharacteristicsTag RotationSpeedAttribute")) {
  // Each point is held through a handle, so one destroyed during the patrol reads as null in
  // LogicUpdate instead of dangling.
  for (Engine::Transform* point : patrolPoints) _patrollPoints.emplace_back(point);
}

void PatrollingState::Enter(IStateMachine& machine) {
  BaseState::Enter(machine);
  _watch.Reset();
}

void PatrollingState::LogicUpdate() {
  Engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  const Engine::Transform* point =
      _targetPointIndex < _patrollPoints.size() ? _patrollPoints[_targetPointIndex].Get() : nullptr;
  // An empty list ends here too, because index 0 is not below size 0. Getting past this check
  // proves the list is not empty, which the modulo below relies on.
  if (point == nullptr) {
    Detail::Stop(*_movePositionAttribute, *transform);
    _stage = StateStage::Completed;
    return;
  }
  const glm::vec3 position = point->Position();
  if (glm::distance(transform->Position(), position) > _stopDistance) {
    _movePositionAttribute->SetValue(position);
    _stage = StateStage::Running;
    return;
  }
  Detail::TurnTowards(*transform, position, *_rotationSpeedAttribute);
  // Time counts only in updates spent within the stop distance; walking adds nothing.
  _watch.Tick(Engine::Time::DeltaTime());
  if (_watch.Check(_patrollRate)) {
    _watch.Reset();
    // With three points the index runs 0, 1, 2 and then 3 % 3 = 0. The stage is still Completed in
    // this update; the next one measures the new point and returns to Running if it is out of
    // reach.
    _targetPointIndex = (_targetPointIndex + 1) % _patrollPoints.size();
  }
  _stage = StateStage::Completed;
}

void PatrollingState::Exit() {
  if (Engine::Transform* transform = _transform.Get()) Detail::Stop(*_movePositionAttribute, *transform);
}

}  // namespace Implementations::AI
