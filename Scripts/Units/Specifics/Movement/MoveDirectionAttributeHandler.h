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
class RotationOffsetAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::Units {

/// Steers the unit by its `MoveDirectionAttribute` (under `VariablesTag`): after the
/// frame's updates, while active, it turns the agent's object towards the direction
/// (at `RotationSpeedAttribute` under `CharacteristicsTag`, with the Euler offset of
/// `RotationOffsetAttribute` under `ParametersTag`, which also spins it by that many
/// degrees per second) and steps it forward by the smoothing curve of the direction's
/// length times `MovementSpeedAttribute` per second. With no direction the velocity
/// factor falls by half the speed per second to 0. The factor goes to the float
/// parameter "_moveVelocityKey".
///
/// Content: "_navigationAgent", "_animationsController", "_smoothingCurve" (length to
/// factor), "_moveVelocityKey".
class MoveDirectionAttributeHandler
    : public Engine::Registered<MoveDirectionAttributeHandler, Fundamentals::AttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.MoveDirectionAttributeHandler, Game";

  /// Sets the velocity parameter to 0, then marks the handler inactive.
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
  std::shared_ptr<Combat::RotationSpeedAttribute> _rotationSpeedAttribute;
  std::shared_ptr<Combat::RotationOffsetAttribute> _rotationOffsetAttribute;
  float _moveVelocity = 0.0f;
};

}  // namespace Implementations::Units
