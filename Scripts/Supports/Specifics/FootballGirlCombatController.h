#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "AIStateMachine/Specifics/StateMachine.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Supports/Basics/FootballGirlTransitions.h"

namespace Implementations::AI {
class BaseState;
}

namespace Implementations::Combat {
class AttackDistanceAttribute;
class Device;
}  // namespace Implementations::Combat

namespace Implementations::Supports {

/// The football girl: a walking fighter with two devices. When enabled she waits
/// (once a frame, until disabled) for her main and second devices, then builds her
/// machine: patrol, chase, main (shield) attack and second attack, joined by the
/// transitions of `FootballGirlTransitions` in their order, and enters patrol. Reach
/// and chase distances are the devices' attack distances at that moment. The machine
/// runs each frame of a run while she is alive; a death marker that is removed again
/// lets her act at once. Disabling resets the machine.
///
/// Content: "_unit" (her `Unit`), "_transform" (her body), "_minBoundsPatrol",
/// "_maxBoundsPatrol" (x is world x, y is world z, metres), "_patrolDistance"
/// (metres), "_patrolWaitTime" (seconds), "_patrolStopDistance" (metres).
class FootballGirlCombatController : public Engine::Registered<FootballGirlCombatController, Engine::Component>,
                                     public Engine::Injectable<FootballGirlCombatController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Supports.FootballGirlCombatController, Game";

  /// The chase stops at this share of the second device's attack distance.
  static constexpr float kChaseReachShare = 0.8f;

  FootballGirlCombatController() = default;

  void Construct(Gameplay::GameplayManager& gameplayManager);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  /// The upper corner of her patrol area (x world x, y world z).
  glm::vec2 MaxBoundsPatrol() const { return _maxBoundsPatrol; }
  /// Builds the four states and the transitions and enters patrol.
  void SetupStateMachine();

  bool IsDead() const { return _isDead; }
  /// True once the machine is built.
  bool HasMachine() const { return _states[0] != nullptr; }
  AI::StateMachine& Machine() { return _stateMachine; }
  /// The state built for `state`, or null before the machine is built.
  std::shared_ptr<AI::BaseState> State(FootballGirlState state) const { return _states[static_cast<int>(state)]; }
  /// Which of the four states is active, or none.
  std::optional<FootballGirlState> ActiveState() const;

  /// The unit: any attribute container component (a `Unit` in content).
  void SetUnit(Engine::Component* unit) { _unit = Engine::ComponentHandle<Engine::Component>(unit); }
  void SetTransform(Engine::Transform* transform) {
    _transform = Engine::ComponentHandle<Engine::Transform>(transform);
  }
  void SetPatrol(glm::vec2 minBounds, glm::vec2 maxBounds, float distanceMetres, float waitSeconds, float stopMetres);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> BuildWhenArmed(Engine::CancellationToken token);
  Fundamentals::IAttributable* UnitObject() const;

  Engine::ComponentHandle<Engine::Component> _unit;
  Engine::ComponentHandle<Engine::Transform> _transform;
  glm::vec2 _minBoundsPatrol{0.0f};
  glm::vec2 _maxBoundsPatrol{0.0f};
  float _patrolDistance = 0.0f;      ///< metres
  float _patrolWaitTime = 0.0f;      ///< seconds
  float _patrolStopDistance = 0.0f;  ///< metres
  AI::StateMachine _stateMachine;
  std::shared_ptr<Combat::AttackDistanceAttribute> _mainAttackDistanceAttribute;
  std::shared_ptr<Combat::AttackDistanceAttribute> _secondAttackDistanceAttribute;
  Engine::ComponentHandle<Combat::Device> _mainDevice;
  Engine::ComponentHandle<Combat::Device> _secondDevice;
  std::array<std::shared_ptr<AI::BaseState>, 4> _states{};  ///< by `FootballGirlState`
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  bool _isDead = false;
  Engine::SubscriptionToken _addedToken{};
  Engine::SubscriptionToken _removedToken{};
};

}  // namespace Implementations::Supports
