/*
 * Builds the state graph of an enemy with two modes: walking to its move target and attacking
 * there, or chasing and attacking its combat target under aggro. SetupStateMachine fixes the
 * order: states first, then the transitions, which look two of the states up by name, and last the
 * entry into Idle. SetStates and SetTransitions are virtual and share only the graph and the state
 * names, so an override of one must keep the names the other uses.
 */
#include "Units/Specifics/Controllers/MeleeEnemyController.h"

#include "Units/Specifics/Conditions/DistanceToTargetCondition.h"
#include "Units/Specifics/Conditions/TargetExistCondition.h"
#include "Units/Specifics/Controllers/Detail/EnemyConditions.h"
#include "Units/Specifics/States/AttackState.h"
#include "Units/Specifics/States/ChasingState.h"
#include "Units/Specifics/States/DeathState.h"
#include "Units/Specifics/States/IdleState.h"
#include "Units/Specifics/States/MoveToTargetState.h"

namespace Implementations::AI {

using Detail::All;
using Detail::Completed;
using Detail::Not;

void MeleeEnemyController::SetupStateMachine() {
  SetStates();
  SetTransitions();
  _graph.ChangeState("Idle");
}

void MeleeEnemyController::SetStates() {
  const float reach = ContactDistance();
  _graph.AddState("Idle", MakeIdle());
  _graph.AddState("MoveToTarget", std::make_shared<MoveToTargetState>(Unit(), UnitTransform(), reach));
  _graph.AddState("Attack", std::make_shared<AttackState>(Unit(), UnitTransform(), false));
  // Same class as Attack but with the last flag set; a separate state gives it its own completion
  // and its own exits.
  _graph.AddState("AttackAggro", std::make_shared<AttackState>(Unit(), UnitTransform(), true));
  _graph.AddState("Death", std::make_shared<DeathState>());
  _graph.AddState("Aggro", std::make_shared<ChasingState>(Unit(), UnitTransform(), reach));
}

void MeleeEnemyController::SetTransitions() {
  // Must equal the reach given to the states in SetStates, or walking and attacking would disagree
  // on when the target is near.
  const float reach = ContactDistance();
  const auto attack = _graph.State("Attack");
  const auto attackAggro = _graph.State("AttackAggro");
  const auto nearMoveTarget = [&] { return NearMoveTarget(reach); };
  const auto nearTarget = [&] { return std::make_shared<DistanceToTargetCondition>(Unit(), UnitTransform(), reach); };

  _graph.AddTransition("Idle", "MoveToTarget", MoveTarget());

  _graph.AddTransition("MoveToTarget", "Death", Dead());
  _graph.AddTransition("MoveToTarget", "Aggro", Aggro());
  _graph.AddTransition("MoveToTarget", "Attack", All({MoveTarget(), nearMoveTarget(), DeviceIdle()}));
  _graph.AddTransition("MoveToTarget", "Idle", Not(MoveTarget()));

  // With a reach of 2, a move target 3 away sends the unit walking after the attack; at 1.5 it
  // stays in Attack until the device is idle and the repeat below can fire.
  _graph.AddTransition("Attack", "MoveToTarget",
                       All({Completed(attack), MoveTarget(), Not(nearMoveTarget()), Not(Aggro())}));
  _graph.AddTransition("Attack", "Death", Dead());
  // Needs no completion, so aggro breaks off an attack in progress.
  _graph.AddTransition("Attack", "Aggro", Aggro());
  _graph.AddTransition("Attack", "Attack", All({Completed(attack), MoveTarget(), nearMoveTarget(), DeviceIdle()}));
  _graph.AddTransition("Attack", "Idle", All({Completed(attack), Not(MoveTarget()), Not(Aggro())}));

  _graph.AddTransition("Aggro", "MoveToTarget", All({MoveTarget(), Not(nearMoveTarget()), Not(Aggro())}));
  _graph.AddTransition("Aggro", "AttackAggro",
                       All({std::make_shared<TargetExistCondition>(Unit()), nearTarget(), DeviceIdle()}));

  _graph.AddTransition("AttackAggro", "MoveToTarget", All({Completed(attackAggro), MoveTarget(), Not(Aggro())}));
  _graph.AddTransition("AttackAggro", "Death", Dead());
  _graph.AddTransition("AttackAggro", "AttackAggro",
                       All({Completed(attackAggro), MoveTarget(), nearTarget(), DeviceIdle()}));
  _graph.AddTransition("AttackAggro", "Idle", All({Completed(attackAggro), Not(MoveTarget()), Not(Aggro())}));
}

}  // namespace Implementations::AI
