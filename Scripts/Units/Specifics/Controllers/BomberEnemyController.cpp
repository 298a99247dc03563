/*
 * Builds the bomber's graph in a single step: states first, since AddTransition and ChangeState
 * throw on a name not yet added, then the transitions, and the start state last.
 */
#include "Units/Specifics/Controllers/BomberEnemyController.h"

#include "Units/Specifics/Controllers/Detail/EnemyConditions.h"
#include "Units/Specifics/States/ExplosionState.h"
#include "Units/Specifics/States/IdleState.h"
#include "Units/Specifics/States/MoveToTargetState.h"

namespace Implementations::AI {

void BomberEnemyController::SetupStateMachine() {
  // Read once and shared by the move state and the nearness test, so both work with the same
  // distance for the life of this graph.
  const float reach = ContactDistance();
  _graph.AddState("Idle", MakeIdle());
  _graph.AddState("MoveToTarget", std::make_shared<MoveToTargetState>(Unit(), UnitTransform(), reach));
  _graph.AddState("Explosion", std::make_shared<ExplosionState>(Unit(), UnitTransform()));

  _graph.AddTransition("Idle", "MoveToTarget", MoveTarget());
  _graph.AddTransition("MoveToTarget", "Explosion", Dead());
  _graph.AddTransition("MoveToTarget", "Explosion", Detail::All({MoveTarget(), NearMoveTarget(reach), DeviceIdle()}));
  _graph.ChangeState("Idle");
}

}  // namespace Implementations::AI
