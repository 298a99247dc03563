#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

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

/// Walks the unit's agent to its `MovePositionAttribute` (under `VariablesTag`) while
/// swinging from side to side: along a chain of "_pointsCount" + 1 points that follow
/// a sine of "_frequency" periods and "_amplitude" metres along world x around the straight
/// line to the target (snapped to the mesh within 3, 9 or 27 m), each point snapped to the
/// mesh within 1 m or dropped. The agent heads for each point in turn until its z is within
/// "_stopDistance" of the point's. The phase is drawn anew at each enable. Every change of
/// the move position (and each enable) starts a new walk, which replaces the one before; a
/// target at the agent's own position is ignored. A walk adds `MoveEffectAttribute` under
/// `EffectsTag`, clears the bool "Move" and the agent's path at its end, and ends without
/// touching anything when replaced or when the handler is disabled. After the frame's
/// updates the move marker goes once the agent stands still.
///
/// Content: "_navigationAgent", "_animationsController", "_stopDistance" (metres),
/// "_pointsCount" (at least 1), "_frequency", "_amplitude" (metres).
class WaveMovePointAttributeHandler
    : public Engine::Registered<WaveMovePointAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<WaveMovePointAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.WaveMovePointAttributeHandler, Game";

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

  /// Starts a walk towards the move position, replacing the one under way.
  void Move();

  /// The sideways swing in metres; the wave spawner keeps it inside the spawn area.
  float Amplitude() const { return _amplitude; }
  /// The points of the current walk.
  const std::vector<glm::vec3>& PathPoints() const { return _pathPoints; }
  /// The phase of the swing in radians, drawn from 0 to 6.28 at each enable.
  float SinOffset() const { return _sinOffset; }
  /// True while a walk is under way.
  bool IsWalking() const { return _walking; }

  void SetNavigationAgent(Engine::NavMeshAgent* agent);
  void SetAnimationsController(Engine::Animator* animator);
  /// Sets the wave: "_pointsCount" segments (below 1 is read as 1), "_frequency" periods, "_amplitude" metres.
  void SetWave(int pointsCount, float frequency, float amplitude);
  void SetStopDistance(float metres) { _stopDistance = metres; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Walk(std::vector<glm::vec3> points, Engine::CancellationToken token);
  void EndWalk();
  int PointsCount();

  Engine::ComponentHandle<Engine::NavMeshAgent> _navigationAgent;
  Engine::ComponentHandle<Engine::Animator> _animationsController;
  float _stopDistance = 0.5f;  // metres, along z only
  int _pointsCount = 10;
  float _frequency = 1.0f;  // full periods over the walk
  float _amplitude = 2.0f;  // metres along world x
  Detail::MoveAttributeLinks _links;
  Engine::CancellationSource _cancellationTokenSource;  // ends the walk under way
  std::vector<glm::vec3> _pathPoints;
  float _sinOffset = 0.0f;  // radians
  bool _walking = false;
  Engine::NavigationSystem* _navigation = nullptr;  // not owned; outlives the scene
};

}  // namespace Implementations::Units
