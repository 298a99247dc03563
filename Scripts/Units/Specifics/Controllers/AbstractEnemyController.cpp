/*
 * Drives an enemy's state graph through the enabled life of its component. OnEnable resolves the
 * container and starts a task that waits for a device; the task then calls OnDeviceKnown and
 * SetupStateMachine in that order, so a subclass can build on the device and its attack distance.
 * Update and FixedUpdate tick the graph even while it is still empty, and OnDisable empties it.
 * The condition builders use the unit, transform or device at the moment they are called, so they
 * belong inside SetupStateMachine.
 */
#include "Units/Specifics/Controllers/AbstractEnemyController.h"

#include <stdexcept>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Units/Specifics/Conditions/DistanceToMoveTargetCondition.h"
#include "Units/Specifics/Conditions/MoveTargetExistCondition.h"
#include "Units/Specifics/Controllers/Detail/EnemyConditions.h"
#include "Units/Specifics/States/IdleState.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::AI {

using Gameplay::EffectsTag;

namespace {

/// The unit's current device: its `VariablesTag` attribute of exactly `DeviceAttribute`.
Combat::Device* CurrentDevice(const Fundamentals::IAttributable& unit) {
  const Combat::DeviceAttribute exemplar;
  const auto attribute = unit.GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>(nullptr, &exemplar);
  // Null stands both for a unit without the attribute and for an attribute without a device, so
  // the wait in BuildWhenArmed treats the two alike.
  return attribute ? attribute->Value().Get() : nullptr;
}

}  // namespace

void AbstractEnemyController::Set(Engine::Component* attributable, Engine::Transform* transform) {
  _attributable = Engine::ComponentHandle<Engine::Component>(attributable);
  _transform = Engine::ComponentHandle<Engine::Transform>(transform);
}

void AbstractEnemyController::OnEnable() {
  _unit = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  // Later code dereferences `_unit` and the transform unchecked, so the task must not start
  // without both. The graph then stays empty.
  if (_unit == nullptr || _transform.Get() == nullptr) {
    Engine::Log::Error("{}: the enemy controller needs \"_attributable\" (an attribute container) and \"_transform\"",
                       GetGameObject().Name());
    return;
  }
  // Nothing awaits this task, so the token is what ends it when the unit is disabled before a
  // device arrives.
  BuildWhenArmed(DisableCancellationToken()).Forget();
}

Engine::Task<> AbstractEnemyController::BuildWhenArmed(Engine::CancellationToken token) {
  co_await Engine::WaitUntil([this] { return CurrentDevice(*_unit) != nullptr; }, token);
  Combat::Device* device = CurrentDevice(*_unit);
  _device = Engine::ComponentHandle<Combat::Device>(device);
  _attackDistanceAttribute = device->GetAttribute<Equipments::CharacteristicsTag, Combat::AttackDistanceAttribute>();
  // A missing attribute does not stop the build: AttackDistance then returns 0, which makes
  // ContactDistance 0 as well.
  if (!_attackDistanceAttribute)
    Engine::Log::Warning("{}: the device {} has no AttackDistanceAttribute under CharacteristicsTag; its reach is 0",
                         GetGameObject().Name(), device->GetGameObject().Name());
  try {
    OnDeviceKnown();
    SetupStateMachine();
  } catch (const std::invalid_argument& error) {
    // The exception can come after some states were added, and IsBuilt is true as soon as one
    // exists. Resetting keeps a half-built graph from being ticked or taken for a finished one.
    _graph.Reset();
    Engine::Log::Error("{}: no state graph: {}", GetGameObject().Name(), error.what());
  }
}

void AbstractEnemyController::OnDisable() {
  // The graph goes first, so the active state is exited while the device handle and the attack
  // distance are still in place.
  _graph.Reset();
  _device = {};
  _attackDistanceAttribute.reset();
}

void AbstractEnemyController::Update() { _graph.LogicUpdate(); }

void AbstractEnemyController::FixedUpdate() { _graph.PhysicsUpdate(); }

Engine::Transform& AbstractEnemyController::UnitTransform() const { return *_transform.Get(); }

Combat::Device* AbstractEnemyController::UnitDevice() const { return _device.Get(); }

// Reads the attribute at each call, but a graph that passes the result to a state or condition as
// a plain number keeps the value from build time.
float AbstractEnemyController::AttackDistance() const {
  return _attackDistanceAttribute ? _attackDistanceAttribute->Value() : 0.0f;
}

std::shared_ptr<IdleState> AbstractEnemyController::MakeIdle() const {
  return std::make_shared<IdleState>(Unit(), UnitTransform(), UnitTransform().Forward(), true);
}

std::shared_ptr<IStateCondition> AbstractEnemyController::Dead() const {
  return Detail::Carries<Combat::DeathAttribute>(Unit());
}

std::shared_ptr<IStateCondition> AbstractEnemyController::Aggro() const {
  return Detail::Carries<Combat::AggroTargetEffectAttribute>(Unit());
}

std::shared_ptr<IStateCondition> AbstractEnemyController::DeviceIdle() const {
  // The handle is captured by value, so the condition stays with the device known when the graph
  // was built, even if the unit takes up another. A device that is gone counts as not idle, which
  // holds back the transitions that need it.
  return std::make_shared<PredicateCondition>([device = _device] {
    const Combat::Device* held = device.Get();
    return held != nullptr && !held->ContainAttribute<EffectsTag, Combat::AttackEffectAttribute>() &&
           !held->ContainAttribute<EffectsTag, Combat::ReloadEffectAttribute>();
  });
}

std::shared_ptr<IStateCondition> AbstractEnemyController::MoveTarget() const {
  return std::make_shared<MoveTargetExistCondition>(Unit());
}

std::shared_ptr<IStateCondition> AbstractEnemyController::NearMoveTarget(float distance) const {
  return std::make_shared<DistanceToMoveTargetCondition>(Unit(), UnitTransform(), distance);
}

// Just the authored parts are archived; the unit pointer, device and attack distance are found
// again at each enabling.
void AbstractEnemyController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_attributable", _attributable);
  archive.Field("_transform", _transform);
  archive.Field("_contactRange", _contactRange);
}

}  // namespace Implementations::AI
