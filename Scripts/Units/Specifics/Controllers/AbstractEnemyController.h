#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Units/Specifics/Controllers/EnemyGraph.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class AttackDistanceAttribute;
class Device;
}  // namespace Implementations::Combat

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

class IdleState;

/// The base of the enemy controllers: the component that owns an enemy's state graph.
/// While enabled it waits (once per frame, for as long as it takes) until the unit's
/// `VariablesTag` `DeviceAttribute` holds a device, keeps that device and its attack
/// distance, and builds the graph of its kind, which starts in "Idle". It ticks the graph
/// every frame and physics step; disabling the unit (its death release or the pool) drops
/// the graph and the pending wait, so every life starts with fresh states.
/// A unit whose template lacks an attribute a state or condition needs gets no graph and
/// one error naming the object and the attribute.
///
/// Content: "_attributable" (the unit's container component), "_transform" (the unit's
/// transform), "_contactRange" (the fraction of the attack distance that counts as in
/// reach, default 0.75).
class AbstractEnemyController : public Engine::Registered<AbstractEnemyController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.AbstractEnemyController, Game";

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  /// Sets the authored parts: the unit's container component and its transform.
  void Set(Engine::Component* attributable, Engine::Transform* transform);
  void SetContactRange(float contactRange) { _contactRange = contactRange; }

  /// The active state's name in the graph, "" while there is no graph.
  std::string_view ActiveStateName() const { return _graph.ActiveStateName(); }
  /// The graph, for inspection and scripted play.
  EnemyGraph& Graph() { return _graph; }

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Builds the graph of the kind and enters its first state.
  virtual void SetupStateMachine() = 0;
  /// Called once the device is known; the ranged kind takes its shoot point here.
  virtual void OnDeviceKnown() {}

  Fundamentals::IAttributable& Unit() const { return *_unit; }
  Engine::Transform& UnitTransform() const;
  /// The device kept when the graph was built; null when it is gone.
  Combat::Device* UnitDevice() const;
  /// The device's attack distance now (metres).
  float AttackDistance() const;
  /// The reach R of the graphs: attack distance times the contact range (metres).
  float ContactDistance() const { return AttackDistance() * _contactRange; }

  /// The start state of every kind: idle, facing the way the unit faces now.
  std::shared_ptr<IdleState> MakeIdle() const;

  /// Conditions on the unit and its device, as the graphs name them.
  std::shared_ptr<IStateCondition> Dead() const;
  std::shared_ptr<IStateCondition> Aggro() const;
  std::shared_ptr<IStateCondition> DeviceIdle() const;
  std::shared_ptr<IStateCondition> MoveTarget() const;
  std::shared_ptr<IStateCondition> NearMoveTarget(float distance) const;

  EnemyGraph _graph;
  float _contactRange = 0.75f;

 private:
  Engine::Task<> BuildWhenArmed(Engine::CancellationToken token);

  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Transform> _transform;
  Fundamentals::IAttributable* _unit = nullptr;  ///< `_attributable` as a container, while enabled
  Engine::ComponentHandle<Combat::Device> _device;
  std::shared_ptr<Combat::AttackDistanceAttribute> _attackDistanceAttribute;
};

}  // namespace Implementations::AI
