/*
 * Adapts the melee controller by overriding two steps. SetStates takes the base's states and
 * registers its own under "Attack"; SetTransitions lays down a complete table without calling the
 * base's. The states must be in place first, because transitions are resolved by name as they are
 * added.
 */
#include "Units/Specifics/Controllers/BalloonEnemyController.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Core/Random.h"
#include "Units/Specifics/Conditions/DistanceZToMoveTargetCondition.h"
#include "Units/Specifics/Controllers/Detail/EnemyConditions.h"
#include "Units/Specifics/States/SpecificRotationAttackState.h"

namespace Implementations::AI {

using Detail::All;
using Detail::Completed;
using Detail::Not;

void BalloonEnemyController::SetStates() {
  MeleeEnemyController::SetStates();
  // A draw of -5 gives a yaw of 175 degrees and a draw of 5 gives 185.
  const float yawDegrees = 180.0f + Engine::Random::Range(-5.0f, 5.0f);
  const glm::quat facing = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
  _graph.AddState("Attack", std::make_shared<SpecificRotationAttackState>(Unit(), UnitTransform(), false, facing));
}

void BalloonEnemyController::SetTransitions() {
  // Looked up after SetStates, so Completed watches the same attack object that the transitions
  // lead to.
  const auto attack = _graph.State("Attack");
  _graph.AddTransition("Idle", "MoveToTarget", MoveTarget());

  _graph.AddTransition("MoveToTarget", "Death", Dead());
  _graph.AddTransition(
      "MoveToTarget", "Attack",
      All({MoveTarget(), std::make_shared<DistanceZToMoveTargetCondition>(Unit(), UnitTransform(), ContactDistance()),
           DeviceIdle()}));
  _graph.AddTransition("MoveToTarget", "Idle", Not(MoveTarget()));

  _graph.AddTransition("Attack", "Death", Dead());
  // While a move target remains, a finished attack waits in this state until the device is idle
  // and then starts again, instead of passing through "Idle".
  _graph.AddTransition("Attack", "Attack", All({Completed(attack), MoveTarget(), DeviceIdle()}));
  _graph.AddTransition("Attack", "Idle", All({Completed(attack), Not(MoveTarget()), Not(Aggro())}));
}

}  // namespace Implementations::AI
