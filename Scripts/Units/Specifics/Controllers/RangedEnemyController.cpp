/*
 * Builds the state graph of an enemy that chases its combat target and shoots it once range, line
 * and facing allow. OnDeviceKnown has to run before SetupStateMachine, which takes the shoot point
 * it stored as the origin of the line test. Idle is the hub: Chasing and Shooting both lead back
 * to it and are not linked to each other.
 */
#include "Units/Specifics/Controllers/RangedEnemyController.h"

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Units/Specifics/Conditions/DistanceToTargetCondition.h"
#include "Units/Specifics/Conditions/FacingTargetCondition.h"
#include "Units/Specifics/Conditions/NoObstacleCondition.h"
#include "Units/Specifics/Conditions/TargetExistCondition.h"
#include "Units/Specifics/Controllers/Detail/EnemyConditions.h"
#include "Units/Specifics/States/ChasingState.h"
#include "Units/Specifics/States/IdleState.h"
#include "Units/Specifics/States/ShootingState.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"

namespace Implementations::AI {

using Detail::All;
using Detail::Any;
using Detail::Carries;
using Detail::Completed;
using Detail::Not;

namespace {
constexpr float kFacingTolerance = 10.0f;  // the facing measure's units
}  // namespace

void RangedEnemyController::OnDeviceKnown() {
  // Cleared first so that a device without a spawn point does not inherit the previous device's.
  _shootPoint = {};
  if (const auto spawnPoint = UnitDevice()->GetAttribute<Gameplay::ParametersTag, Combat::SpawnPointAttribute>())
    _shootPoint = spawnPoint->Value();
}

void RangedEnemyController::SetupStateMachine() {
  const float range = AttackDistance();
  Engine::Transform* shootPoint = _shootPoint.Get();
  // Chosen once per graph; a shoot point found later counts only when the graph is built again.
  Engine::Transform& lineOrigin = shootPoint ? *shootPoint : UnitTransform();
  // The unit must have a device by now, as the pointer is dereferenced unchecked.
  const Combat::Device& device = *UnitDevice();

  _graph.AddState("Idle", MakeIdle());
  _graph.AddState("Chasing", std::make_shared<ChasingState>(Unit(), UnitTransform(), ContactDistance()));
  _graph.AddState("Shooting", std::make_shared<ShootingState>(Unit(), UnitTransform(), _shootDelay));

  const auto target = [&] { return std::make_shared<TargetExistCondition>(Unit()); };
  const auto inRange = [&] { return std::make_shared<DistanceToTargetCondition>(Unit(), UnitTransform(), range); };
  const auto clearLine = [&] { return std::make_shared<NoObstacleCondition>(Unit(), lineOrigin, _obstaclesMask); };

  // Tested before Shooting, so the shot needs no range or line test of its own. With a range of 8,
  // a target at 10 is chased, one at 6 behind an obstacle too, and one at 6 in the open passes on
  // to the facing test.
  _graph.AddTransition("Idle", "Chasing", All({target(), Any({Not(inRange()), Not(clearLine())})}));
  _graph.AddTransition(
      "Idle", "Shooting",
      All({target(), std::make_shared<FacingTargetCondition>(Unit(), UnitTransform(), kFacingTolerance),
           Not(Carries<Combat::ShootEffectAttribute>(device)), Not(Carries<Combat::ReloadEffectAttribute>(device))}));
  // The middle case is the exact opposite of the test that starts a chase, so Idle does not send
  // the unit straight back while nothing has changed.
  _graph.AddTransition("Chasing", "Idle",
                       Any({Not(target()), All({inRange(), clearLine()}), Completed(_graph.State("Chasing"))}));
  _graph.AddTransition("Shooting", "Idle", Completed(_graph.State("Shooting")));
  _graph.ChangeState("Idle");
}

void RangedEnemyController::Serialize(Engine::JsonArchive& archive) {
  AbstractEnemyController::Serialize(archive);
  archive.Field("_shootDelay", _shootDelay);
  archive.Field("_obstaclesMask", _obstaclesMask);
}

}  // namespace Implementations::AI
