/*
 * Builds and runs a four-state machine that patrols, chases and attacks with two devices. Enabling
 * starts an asynchronous wait for both devices; once they are there, the transition table is
 * turned into condition objects and the machine starts in Patrol. Update and FixedUpdate then
 * drive it behind the same checks. Disabling drops the machine and its states, so each enabling
 * has to build them again.
 */
#include "Supports/Specifics/FootballGirlCombatController.h"

#include "AIStateMachine/Specifics/BaseTransition.h"
#include "AIStateMachine/Specifics/Conditions/AndCondition.h"
#include "AIStateMachine/Specifics/Conditions/NotCondition.h"
#include "AIStateMachine/Specifics/Conditions/PredicateCondition.h"
#include "AIStateMachine/Specifics/Conditions/StateComplatedCondition.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Supports/Specifics/Detail/SupportSteps.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Conditions/DistanceToTargetCondition.h"
#include "Units/Specifics/Conditions/FacingTargetCondition.h"
#include "Units/Specifics/Conditions/TargetExistCondition.h"
#include "Units/Specifics/States/ChasingState.h"
#include "Units/Specifics/States/ContinuousMainAttackState.h"
#include "Units/Specifics/States/ContinuousSecondAttackState.h"
#include "Units/Specifics/States/RandomPatrolState.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Supports {

using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

namespace {

constexpr float kMainFacingError = 10.0f;    // facing measure accepted for the main attack
constexpr float kSecondFacingError = 15.0f;  // and for the second attack

// A missing slot attribute and an empty slot both give null, so callers can wait on this single
// result until a device arrives.
template <class Slot>
Combat::Device* DeviceIn(const Fundamentals::IAttributable& unit) {
  const Slot exemplar;
  const auto attribute = unit.GetAttribute<VariablesTag, Slot>(nullptr, &exemplar);
  return attribute ? attribute->Value().Get() : nullptr;
}

/// True while the device neither attacks nor reloads (a gone device is never idle).
std::shared_ptr<AI::IStateCondition> Idle(Engine::ComponentHandle<Combat::Device> device) {
  // The handle is captured by value and resolved at each check, so a destroyed device blocks the
  // transition instead of leaving a stale pointer.
  return std::make_shared<AI::PredicateCondition>([device] {
    const Combat::Device* held = device.Get();
    return held != nullptr && !held->ContainAttribute<EffectsTag, Combat::AttackEffectAttribute>() &&
           !held->ContainAttribute<EffectsTag, Combat::ReloadEffectAttribute>();
  });
}

}  // namespace

void FootballGirlCombatController::Construct(Gameplay::GameplayManager& gameplayManager) {
  _gameplayManager = &gameplayManager;
}

Fundamentals::IAttributable* FootballGirlCombatController::UnitObject() const {
  return dynamic_cast<Fundamentals::IAttributable*>(_unit.Get());
}

// The patrol state receives these values in its constructor, so they should be set before the
// machine is built. The maximum bounds are also read by the aggro controller when it picks a
// target.
void FootballGirlCombatController::SetPatrol(glm::vec2 minBounds, glm::vec2 maxBounds, float distanceMetres,
                                             float waitSeconds, float stopMetres) {
  _minBoundsPatrol = minBounds;
  _maxBoundsPatrol = maxBounds;
  _patrolDistance = distanceMetres;
  _patrolWaitTime = waitSeconds;
  _patrolStopDistance = stopMetres;
}

void FootballGirlCombatController::OnEnable() {
  Fundamentals::IAttributable* unit = UnitObject();
  // Both are required because SetupStateMachine dereferences them without checking. Returning here
  // also means no subscription and no build for this enabling.
  if (unit == nullptr || _transform.Get() == nullptr) {
    Engine::Log::Error("{}: the football girl's controller needs \"_unit\" and \"_transform\"", GetGameObject().Name());
    return;
  }
  _addedToken = unit->OnAttributeAdded.Subscribe([this](const auto& tag, const auto& attribute) {
    if (Detail::IsDeathMarker(tag, attribute)) _isDead = true;
  });
  // A revived football girl fights again at once, as the other supports do.
  _removedToken = unit->OnAttributeRemoved.Subscribe([this](const auto& tag, const auto& attribute) {
    if (Detail::IsDeathMarker(tag, attribute)) _isDead = false;
  });
  // Bound to this enabling: a pooled football girl never builds a machine while disabled.
  BuildWhenArmed(DisableCancellationToken()).Forget();
}

// Waits for the main device and then the second one. They may arrive in either order, since each
// wait tests the slot's present content, but the machine is built only when both have been found.
Engine::Task<> FootballGirlCombatController::BuildWhenArmed(Engine::CancellationToken token) {
  Fundamentals::IAttributable* unit = UnitObject();
  co_await Engine::WaitUntil([unit] { return DeviceIn<Combat::MainDeviceAttribute>(*unit) != nullptr; }, token);
  Combat::Device* main = DeviceIn<Combat::MainDeviceAttribute>(*unit);
  // Kept as a handle because the second wait may last many frames, during which the device could
  // be destroyed.
  _mainDevice = Engine::ComponentHandle<Combat::Device>(main);
  // The reach belongs to the device and not to the unit, so it can be read only now. A device
  // without this attribute gives a reach of 0.
  _mainAttackDistanceAttribute = main->GetAttribute<CharacteristicsTag, Combat::AttackDistanceAttribute>();
  co_await Engine::WaitUntil([unit] { return DeviceIn<Combat::SecondDeviceAttribute>(*unit) != nullptr; }, token);
  Combat::Device* second = DeviceIn<Combat::SecondDeviceAttribute>(*unit);
  _secondDevice = Engine::ComponentHandle<Combat::Device>(second);
  _secondAttackDistanceAttribute = second->GetAttribute<CharacteristicsTag, Combat::AttackDistanceAttribute>();
  try {
    SetupStateMachine();
  } catch (const std::invalid_argument& error) {
    // An exception may leave the machine partly filled. Clearing it together with the states makes
    // ActiveState report nothing and leaves no half-built set of transitions to run.
    _stateMachine.Reset();
    _states = {};
    Engine::Log::Error("{}: no state machine: {}", GetGameObject().Name(), error.what());
  }
}

void FootballGirlCombatController::OnDisable() {
  if (Fundamentals::IAttributable* unit = UnitObject()) {
    unit->OnAttributeAdded.Unsubscribe(_addedToken);
    unit->OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  // Marker removals are not heard while disabled, so a kept flag would leave a reused unit frozen
  // after enabling.
  _isDead = false;
  // The states and conditions were given references to the unit and its transform; dropping them
  // here keeps the machine from using those while disabled.
  _stateMachine.Reset();
  _states = {};
}

void FootballGirlCombatController::Update() {
  // Death or a pause in the run only stops the updates. The machine keeps its current state and
  // goes on from there when the checks pass again.
  if (_isDead || _gameplayManager == nullptr || !_gameplayManager->IsGameplayStateActive()) return;
  _stateMachine.LogicUpdate();
}

void FootballGirlCombatController::FixedUpdate() {
  // The same checks as in Update, so the logic and physics halves of a state stop and resume
  // together.
  if (_isDead || _gameplayManager == nullptr || !_gameplayManager->IsGameplayStateActive()) return;
  _stateMachine.PhysicsUpdate();
}

// Needs a live unit and transform, and both devices already stored by BuildWhenArmed. States come
// first because transitions refer to them, then the conditions, then one transition per table row.
void FootballGirlCombatController::SetupStateMachine() {
  Fundamentals::IAttributable& unit = *UnitObject();
  Engine::Transform& body = *_transform.Get();
  const float mainReach = _mainAttackDistanceAttribute ? _mainAttackDistanceAttribute->Value() : 0.0f;
  const float secondReach = _secondAttackDistanceAttribute ? _secondAttackDistanceAttribute->Value() : 0.0f;

  _stateMachine.Reset();
  std::array<std::shared_ptr<AI::BaseState>, 4> states{};
  // Each state sits at the index of its enum value. The table lookups below and ActiveState rely
  // on that, so a new state also needs a larger array and a longer loop there.
  states[static_cast<int>(FootballGirlState::Patrol)] = std::make_shared<AI::RandomPatrolState>(
      unit, body, _minBoundsPatrol, _maxBoundsPatrol, _patrolDistance, _patrolStopDistance, _patrolWaitTime);
  // The chase distance scales with the second device's reach; the main device's reach matters only
  // to the ReachMain clause.
  states[static_cast<int>(FootballGirlState::Chase)] =
      std::make_shared<AI::ChasingState>(unit, body, kChaseReachShare * secondReach);
  states[static_cast<int>(FootballGirlState::MainAttack)] =
      std::make_shared<AI::ContinuousMainAttackState>(unit, body, true);
  states[static_cast<int>(FootballGirlState::SecondAttack)] =
      std::make_shared<AI::ContinuousSecondAttackState>(unit, body, true);

  // These condition objects are shared by the rows that name them; Done and the negated clauses
  // get a new object for each use.
  const auto target = std::make_shared<AI::TargetExistCondition>(unit);
  const auto facingMain = std::make_shared<AI::FacingTargetCondition>(unit, body, kMainFacingError);
  const auto facingSecond = std::make_shared<AI::FacingTargetCondition>(unit, body, kSecondFacingError);
  const auto reachMain = std::make_shared<AI::DistanceToTargetCondition>(unit, body, mainReach);
  const auto reachSecond = std::make_shared<AI::DistanceToTargetCondition>(unit, body, secondReach);
  // Evaluated against the unit at each check, so the main attack can be unlocked after the machine
  // is built. The lambda holds a reference, so the unit must outlive the machine.
  const auto unlocked = std::make_shared<AI::PredicateCondition>(
      [&unit] { return unit.ContainAttribute<EffectsTag, Combat::ShieldAttackUnlockedAttribute>(); });
  const auto mainReady = std::make_shared<AI::AndCondition>(
      std::vector<std::shared_ptr<AI::IStateCondition>>{Idle(_mainDevice), unlocked});
  // Unlike the main attack, the second one needs no unlocking: an idle device is enough.
  const auto secondReady = Idle(_secondDevice);

  for (const FootballGirlTransition& row : FootballGirlTransitions::Table()) {
    const std::shared_ptr<AI::BaseState>& from = states[static_cast<int>(row.from)];
    std::vector<std::shared_ptr<AI::IStateCondition>> parts;
    for (FootballGirlClause clause : row.clauses) {
      // Each clause adds one part to the row's conjunction: Target with OutOfSecondReach means
      // that a target exists and it is not within the second reach. There is no default, so a new
      // clause without a case would add nothing and let its row fire more easily.
      switch (clause) {
        case FootballGirlClause::Done:
          // Bound to the state the row leaves, so the same clause asks about a different state in
          // rows with a different origin.
          parts.push_back(std::make_shared<AI::StateComplatedCondition>(from));
          break;
        case FootballGirlClause::Target:
          parts.push_back(target);
          break;
        case FootballGirlClause::NoTarget:
          parts.push_back(std::make_shared<AI::NotCondition>(target));
          break;
        case FootballGirlClause::Facing10:
          parts.push_back(facingMain);
          break;
        case FootballGirlClause::Facing15:
          parts.push_back(facingSecond);
          break;
        case FootballGirlClause::ReachMain:
          parts.push_back(reachMain);
          break;
        case FootballGirlClause::ReachSecond:
          parts.push_back(reachSecond);
          break;
        case FootballGirlClause::OutOfSecondReach:
          parts.push_back(std::make_shared<AI::NotCondition>(reachSecond));
          break;
        case FootballGirlClause::MainReady:
          parts.push_back(mainReady);
          break;
        case FootballGirlClause::SecondReady:
          parts.push_back(secondReady);
          break;
      }
    }
    _stateMachine.AddTransition(std::make_shared<AI::BaseTransition>(
        from, states[static_cast<int>(row.to)], std::make_shared<AI::AndCondition>(std::move(parts))));
  }
  // Stored before the start, because the next line takes Patrol from this member and ActiveState
  // compares against the same objects.
  _states = states;
  _stateMachine.ChangeState(_states[static_cast<int>(FootballGirlState::Patrol)]);
}

std::optional<FootballGirlState> FootballGirlCombatController::ActiveState() const {
  const std::shared_ptr<AI::IState>& active = _stateMachine.ActiveState();
  // Matches by object identity, and the index is then the enum value. The result is empty before
  // the build, after disabling and after a failed setup.
  for (int index = 0; index < 4; ++index)
    if (active && active == _states[static_cast<std::size_t>(index)]) return static_cast<FootballGirlState>(index);
  return std::nullopt;
}

// Only the configured fields are listed; devices, reaches and the machine are found again at each
// enabling.
void FootballGirlCombatController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_transform", _transform);
  archive.Field("_minBoundsPatrol", _minBoundsPatrol);
  archive.Field("_maxBoundsPatrol", _maxBoundsPatrol);
  archive.Field("_patrolDistance", _patrolDistance);
  archive.Field("_patrolWaitTime", _patrolWaitTime);
  archive.Field("_patrolStopDistance", _patrolStopDistance);
}

}  // namespace Implementations::Supports
