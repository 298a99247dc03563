#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/UiElement.h"

namespace Engine {
class Transform;
}
namespace Implementations::Input {
class InputManager;
}

namespace Implementations::Menus {

/// Turns a 3D preview (the figure shown in the menus, the transform registered under
/// `_previewTransformKey`) about the world up axis by dragging on this element. The speeds
/// are per frame: a drag turns it by the horizontal touch movement times `_rotationSpeed`,
/// at most `_maxSpeed` degrees a frame (dragging right turns it the negative way); after
/// the finger lifts it keeps turning while the speed is above 0.06, decaying by
/// `_inertiaDecay` each frame; once `_delayToReturns` seconds of game time have passed
/// without a touch or inertia it eases back to its start rotation by frame time times
/// `_returnSpeed`. With `_autoRotate` it turns by `_autoRotateSpeed` a frame on its own.
/// Without a registered preview it does nothing. Letting go of a drag logs the preview's
/// turn. Content: the element's fields,
/// "_previewTransformKey", "_rotationSpeed" (10), "_maxSpeed" (3), "_inertiaDecay" (0.95),
/// "_returnSpeed" (2), "_delayToReturns" (2), "_autoRotate" (false), "_autoRotateSpeed" (2).
class InteractableRotator
    : public Engine::Injectable<InteractableRotator, Engine::Registered<InteractableRotator, UI::UiElement>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.InteractableRotator, Game";
  /// The speed below which the inertia stops, in degrees a frame.
  static constexpr float kInertiaThreshold = 0.06f;

  void Construct(std::shared_ptr<Data::DataManager> dataManager, Input::InputManager& inputManager);

  /// Sets the preview turned (also from the registry) and resets it to the start rotation.
  void SetPreview(Engine::Transform* preview);
  /// One frame of turning with the touch's horizontal movement `dragDeltaX` (pixels).
  void Step(float dragDeltaX, float deltaSeconds);
  /// Starts or ends a touch as the pointer events do.
  void SetTouched(bool touched);
  void SetAutoRotate(bool autoRotate) { _autoRotate = autoRotate; }

  float Velocity() const { return _currentVelocity.x; }
  bool IsTouched() const { return _touch; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void TurnBy(float degrees);
  void ResetRotation();

  std::string _previewTransformKey;
  float _rotationSpeed = 10.0f;
  float _maxSpeed = 3.0f;
  float _inertiaDecay = 0.95f;
  float _returnSpeed = 2.0f;
  float _delayToReturns = 2.0f;
  bool _autoRotate = false;
  float _autoRotateSpeed = 2.0f;
  float _timer = 0.0f;
  bool _touch = false;
  Input::InputManager* _inputManager = nullptr;
  Engine::ComponentHandle<Engine::Transform> _previewPlayerTransform;
  glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _currentVelocity{0.0f};
  Engine::SubscriptionToken _downToken, _upToken;
  bool _isConstructed = false;
};

}  // namespace Implementations::Menus
