#pragma once

#include <memory>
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
class Canvas;
class Image;
class NavMeshAgent;
class Sequence;
}  // namespace Engine

namespace Implementations::Units {

class MovePointAttributeHandler;

/// The dash of a charging unit. A `DashChargingAttribute` added under `EffectsTag`
/// sets the trigger "Start Dash", deactivates the point mover (its agent with it) and
/// shows the dash arrow filling over "_fillAmountDuration" seconds and held for
/// "_fillAmountDelay". A `DashAttribute` added under `EffectsTag` starts dashing: from
/// then on until the handler is disabled, every change of the move position (and the
/// dash itself) enables the agent, raises the bool "Dash" and sends the agent to the
/// target snapped to the mesh; a target within "_stopDistance" stops it and clears
/// "Dash". The dash speed is whatever the movement speed says, copied to the agent.
/// One dash move runs at a time. Disabling ends the dash mode and activates the point
/// mover again.
///
/// Content: "_movePointAttributeHandler", "_navigationAgent", "_animationsController",
/// "_stopDistance" (metres), "_velocityModifier", "_canvas", "_arrow" (an image),
/// "_fillAmountDuration", "_fillAmountDelay" (seconds).
class DashAttributeHandler : public Engine::Registered<DashAttributeHandler, Fundamentals::AttributeHandler>,
      public Engine::Injectable<DashAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.DashAttributeHandler, Game";

  /// Marks the handler inactive and disables the agent.
  void Deactivate() override;

  /// Takes the navigation whose mesh the move targets are sampled on.
  void Construct(Engine::NavigationSystem& navigation) { _navigation = &navigation; }
  void SetNavigation(Engine::NavigationSystem* navigation) { _navigation = navigation; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  /// Starts a dash move towards the move position, while dashing; it replaces one in flight.
  void Move();
  bool IsDashing() const { return _isDashing; }

  void SetMovePointAttributeHandler(MovePointAttributeHandler* mover);
  void SetNavigationAgent(Engine::NavMeshAgent* agent);
  void SetAnimationsController(Engine::Animator* animator);
  void SetStopDistance(float metres) { _stopDistance = metres; }
  /// The dash arrow: its canvas, its image, the seconds it fills over and the seconds it stays full.
  void SetArrow(Engine::Canvas* canvas, Engine::Image* arrow, float fillSeconds, float holdSeconds);

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                             const std::shared_ptr<Fundamentals::IAttribute>& attribute) override;

 private:
  Engine::Task<> DashFlow(Engine::CancellationToken token);
  void EndMove();
  void ShowArrow();
  void HideArrow();

  Engine::ComponentHandle<MovePointAttributeHandler> _movePointAttributeHandler;
  Engine::ComponentHandle<Engine::NavMeshAgent> _navigationAgent;
  Engine::ComponentHandle<Engine::Animator> _animationsController;
  Engine::ComponentHandle<Engine::Canvas> _canvas;
  Engine::ComponentHandle<Engine::Image> _arrow;
  float _stopDistance = 0.1f;  // metres
  float _velocityModifier = 1.0f;
  float _fillAmountDuration = 0.5f;  // seconds
  float _fillAmountDelay = 0.2f;     // seconds
  Detail::MoveAttributeLinks _links;
  Engine::CancellationSource _move;  // ends the dash move in flight
  std::shared_ptr<Engine::Sequence> _arrowSequence;
  bool _isDashing = false;
  Engine::NavigationSystem* _navigation = nullptr;  // not owned; outlives the scene
};

}  // namespace Implementations::Units
