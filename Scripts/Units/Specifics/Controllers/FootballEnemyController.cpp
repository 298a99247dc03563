/*
 * Builds the state graph of an enemy that walks, dashes, waits and attacks, and connects its
 * dashes to the level's dash target controller. Construct stores a picker callback and Serialize
 * exchanges the two durations; SetupStateMachine hands all three to the states it creates, so they
 * must be set before the graph is built. After that the graph is driven by conditions that read
 * the unit's attributes, chiefly the dash count and the charging, dashing and waiting markers.
 */
#include "Units/Specifics/Controllers/FootballEnemyController.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Units/Specifics/Conditions/InDashZoneCondition.h"
#include "Units/Specifics/Controllers/Detail/EnemyConditions.h"
#include "Units/Specifics/Paths/DashTargetPositionController.h"
#include "Units/Specifics/States/AttackState.h"
#include "Units/Specifics/States/DeathState.h"
#include "Units/Specifics/States/Detail/UnitStateInputs.h"
#include "Units/Specifics/States/IdleState.h"
#include "Units/Specifics/States/MoveToTargetState.h"
#include "Units/Specifics/States/WaitingState.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"

namespace Implementations::AI {

using Detail::All;
using Detail::Carries;
using Detail::Completed;
using Detail::Not;

// Overwrites a picker set earlier through SetDashTargetPicker; one set afterwards replaces this
// one.
void FootballEnemyController::Construct(Data::DataManager& dataManager) {
  // Looked up at each dash: the level publishes its controller after the pool may have woken us.
  SetDashTargetPicker([&dataManager](Fundamentals::IAttributable& unit, Engine::Transform& transform) {
    using Units::DashTargetPositionController;
    if (auto* picker = dataManager.GetData<DashTargetPositionController>(DashTargetPositionController::kRegistryId))
      picker->SetNewPosition(unit, transform);
  });
}

void FootballEnemyController::SetupStateMachine() {
  const float reach = ContactDistance();
  // The predicate below captures this handle and reads the value at each test, so it sees dashes
  // spent after set-up.
  const auto dashesLeft = Detail::RequireAttribute<Gameplay::VariablesTag, Combat::DashesLeftAttribute>(
      Unit(), "FootballEnemyController", "VariablesTag DashesLeftAttribute");
  _graph.AddState("Idle", MakeIdle());
  _graph.AddState("Waiting", std::make_shared<WaitingState>(Unit(), _waitingDuration));
  _graph.AddState("MoveToTarget", std::make_shared<MoveToTargetState>(Unit(), UnitTransform(), reach));
  _graph.AddState("DashToTarget",
                  std::make_shared<DashToTargetState>(Unit(), UnitTransform(), _dashTargetPositionController, reach,
                                                      _channelingDuration));
  _graph.AddState("Attack", std::make_shared<AttackState>(Unit(), UnitTransform(), false));
  _graph.AddState("Death", std::make_shared<DeathState>());

  // Completed needs the state objects themselves, so the states must be added before these
  // lookups.
  const auto attack = _graph.State("Attack");
  const auto dash = _graph.State("DashToTarget");
  const auto dashesRemain = [dashesLeft] {
    return std::make_shared<PredicateCondition>([dashesLeft] { return dashesLeft->Value() > 0; });
  };
  const auto nearMoveTarget = [&] { return NearMoveTarget(reach); };

  _graph.AddTransition("Idle", "MoveToTarget", MoveTarget());

  _graph.AddTransition("MoveToTarget", "Death", Dead());
  _graph.AddTransition("MoveToTarget", "Attack", All({MoveTarget(), nearMoveTarget(), DeviceIdle()}));
  // Tested after Attack, so an enemy in reach with an idle device attacks even with dashes left.
  // Starting with 2 dashes, the first entry leaves 1 and leads through Waiting to a second dash,
  // which leaves 0 and opens the exits to Attack and MoveToTarget.
  _graph.AddTransition("MoveToTarget", "DashToTarget",
                       All({std::make_shared<InDashZoneCondition>(Unit(), UnitTransform()), dashesRemain()}));

  _graph.AddTransition("Attack", "Death", Dead());
  _graph.AddTransition("Attack", "Attack", All({Completed(attack), MoveTarget(), nearMoveTarget(), DeviceIdle()}));
  // Reached when the repeat above fails, for example because the device is still busy.
  _graph.AddTransition("Attack", "MoveToTarget", All({Completed(attack), MoveTarget()}));

  _graph.AddTransition("DashToTarget", "Death", Dead());
  // Does not ask for completion, so the last dash can turn into an attack as soon as the move
  // target is in reach.
  _graph.AddTransition("DashToTarget", "Attack",
                       All({MoveTarget(), nearMoveTarget(), All({DeviceIdle(), Not(dashesRemain())})}));
  _graph.AddTransition("DashToTarget", "MoveToTarget", All({MoveTarget(), Completed(dash), Not(dashesRemain())}));
  _graph.AddTransition("DashToTarget", "Waiting",
                       All({dashesRemain(), Not(Carries<Combat::DashChargingAttribute>(Unit())),
                            Not(Carries<Combat::DashAttribute>(Unit()))}));

  _graph.AddTransition("Waiting", "Death", Dead());
  // Waiting is entered only with dashes left, so the count is not tested again here.
  _graph.AddTransition("Waiting", "DashToTarget", Not(Carries<Combat::WaitingAttribute>(Unit())));
  _graph.ChangeState("Idle");
}

void FootballEnemyController::Serialize(Engine::JsonArchive& archive) {
  AbstractEnemyController::Serialize(archive);
  archive.Field("_channelingDuration", _channelingDuration);
  archive.Field("_waitingDuration", _waitingDuration);
}

}  // namespace Implementations::AI
