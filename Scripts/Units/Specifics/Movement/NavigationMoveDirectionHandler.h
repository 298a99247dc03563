#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Curves/KeyframeCurve.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"

namespace Engine {
class Animator;
class NavMeshAgent;
}  // namespace Engine

namespace Implementations::Combat {
class MoveDirectionAttribute;
class MovementSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Units {

/// Steps the unit's agent along its `MoveDirectionAttribute` (under `VariablesTag`)
/// without turning it: after the frame's updates, while active, by the smoothing curve
/// of the direction's length times `MovementSpeedAttribute` metres per second along the
/// unit direction. With no direction the velocity factor falls by half the speed per
/// second to 0. The factor goes to the float "_moveVelocityKey" when there is an animator.
///
/// Content: "_navigationAgent", "_animationsController" (optional), "_smoothingCurve",
/// "_moveVelocityKey".
class NavigationMoveDirectionHandler
    : public Engine::Registered<NavigationMoveDirectionHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.NavigationMoveDirectionHandler, Game";

  /// Sets the velocity parameter to 0 (with an animator), then marks the handler inactive.
  void Deactivate() override;

  /// Looks up the attributes not set yet.
  void OnEnable() override;
  void LateUpdate() override;

  /// The current velocity factor.
  float MoveVelocity() const { return _moveVelocity; }

  void SetNavigationAgent(Engine::NavMeshAgent* agent);
  void SetAnimationsController(Engine::Animator* animator);
  void SetSmoothingCurve(Engine::KeyframeCurve curve) { _smoothingCurve = std::move(curve); }
  void SetMoveVelocityKey(std::string key) { _moveVelocityKey = std::move(key); }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::NavMeshAgent> _navigationAgent;
  Engine::ComponentHandle<Engine::Animator> _animationsController;
  Engine::KeyframeCurve _smoothingCurve;
  std::string _moveVelocityKey = "Velocity";
  std::shared_ptr<Combat::MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<Combat::MovementSpeedAttribute> _movementSpeedAttribute;
  float _moveVelocity = 0.0f;
};

}  // namespace Implementations::Units
