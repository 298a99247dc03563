#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Units/Specifics/Movement/Detail/MoveAttributeLinks.h"

namespace Engine {
class Animator;
class NavMeshAgent;
}  // namespace Engine

namespace Implementations::Units {

/// Walks the unit's navigation agent to the unit's `MovePositionAttribute` (under
/// `VariablesTag`) by path finding, at its `MovementSpeedAttribute` (under
/// `CharacteristicsTag`), copied to the agent at every change.
///
/// Every change of the move position starts a move, and so does enabling when
/// "_moveOnEnable" is set. A move raises the bool "Move", snaps the target to the mesh
/// (within 3, 9 or 27 m), then either stops the agent when it already stands within
/// "_stopDistance" (stop flag, zero velocity, "Move" false, no path) or, once the agent is
/// on the mesh, heads for the target and adds `MoveEffectAttribute` under `EffectsTag`.
/// Coming within "_stopDistance" of the destination ends the walk in the same way.
/// One move runs at a time: a new one ends the previous one, and disabling ends it.
/// An inactive handler sets no destination. After the frame's updates it writes the
/// agent's speed times "_velocityModifier" as the float "Velocity" and takes the move
/// marker off once the agent stands still, active or not.
///
/// Content: "_navigationAgent", "_animationsController" (optional), "_stopDistance"
/// (metres), "_velocityModifier", "_moveOnEnable".
class MovePointAttributeHandler : public Engine::Registered<MovePointAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<MovePointAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.MovePointAttributeHandler, Game";

  /// Marks the handler active and enables the agent.
  void Activate() override;
  /// Marks the handler inactive and disables the agent.
  void Deactivate() override;

  /// Takes the navigation whose mesh the move targets are sampled on.
  void Construct(Engine::NavigationSystem& navigation) { _navigation = &navigation; }
  void SetNavigation(Engine::NavigationSystem* navigation) { _navigation = navigation; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  /// Starts a move towards the current move position; it replaces a move in flight.
  void Move();
  /// Moves started and not yet over: 0 or 1.
  int RunningMoves() const { return _runningMoves; }

  void SetNavigationAgent(Engine::NavMeshAgent* agent);
  void SetAnimationsController(Engine::Animator* animator);
  void SetStopDistance(float metres) { _stopDistance = metres; }
  void SetVelocityModifier(float modifier) { _velocityModifier = modifier; }
  void SetMoveOnEnable(bool moveOnEnable) { _moveOnEnable = moveOnEnable; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> MoveFlow(Engine::CancellationToken token);
  void EndMove();
  /// Stops the agent where it stands: stop flag, zero velocity, "Move" false, no path.
  void Arrive(Engine::NavMeshAgent& agent);

  Engine::ComponentHandle<Engine::NavMeshAgent> _navigationAgent;
  Engine::ComponentHandle<Engine::Animator> _animationsController;
  float _stopDistance = 0.1f;  // metres
  float _velocityModifier = 1.0f;
  bool _moveOnEnable = true;
  Detail::MoveAttributeLinks _links;
  Engine::CancellationSource _move;  // ends the move in flight
  int _runningMoves = 0;
  std::optional<glm::vec3> _destination;  // the mesh point the agent heads for, until it arrives
  Engine::NavigationSystem* _navigation = nullptr;  // not owned; outlives the scene
};

}  // namespace Implementations::Units
