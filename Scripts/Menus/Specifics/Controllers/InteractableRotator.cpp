/*
 * Turns one preview transform from pointer events and frame updates. A press on this element
 * starts a touch and the input manager's pointer-up ends it; Update passes the finger's movement
 * to Step, which picks auto-rotation, drag, inertia or the return. Each turn is applied on top of
 * the preview's current rotation, so the transform itself holds the angle and _currentVelocity.x
 * just the last speed.
 */
#include "Menus/Specifics/Controllers/InteractableRotator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Input/Specifics/InputManager.h"

namespace Implementations::Menus {

void InteractableRotator::Construct(std::shared_ptr<Data::DataManager> dataManager,
                                    Input::InputManager& inputManager) {
  _inputManager = &inputManager;
  if (dataManager && !_previewTransformKey.empty()) {
    // A preview registered already is returned here; the handler takes up one that comes later.
    Engine::Transform* preview = dataManager->GetData<Engine::Transform>(
        _previewTransformKey, Data::DataUpdateHandler<Engine::Transform>(*this, &InteractableRotator::SetPreview));
    if (preview != nullptr) SetPreview(preview);
  }
  _isConstructed = true;
}

void InteractableRotator::SetPreview(Engine::Transform* preview) {
  _previewPlayerTransform = Engine::ComponentHandle<Engine::Transform>(preview);
  // The start rotation is the identity, not the rotation the preview arrives with.
  _initialRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  ResetRotation();
}

void InteractableRotator::ResetRotation() {
  if (Engine::Transform* preview = _previewPlayerTransform.Get()) preview->SetRotation(_initialRotation);
}

void InteractableRotator::TurnBy(float degrees) {
  Engine::Transform* preview = _previewPlayerTransform.Get();
  if (preview == nullptr) return;
  // Multiplying from the left turns about the world's up axis; from the right it would be the
  // preview's own axis.
  preview->SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * preview->Rotation());
}

void InteractableRotator::SetTouched(bool touched) {
  if (_touch && !touched)
    if (const Engine::Transform* preview = _previewPlayerTransform.Get()) {
      const glm::quat rotation = preview->Rotation();
      // For a pure turn about the up axis, y is the sine and w the cosine of half the angle: 0.707
      // and 0.707 give 45 degrees, doubled to 90.
      const float yaw = glm::degrees(2.0f * std::atan2(rotation.y, rotation.w));
      Engine::Log::Info("The preview '{}' is let go at {:.0f} degrees", _previewTransformKey, yaw);
    }
  _touch = touched;
}

void InteractableRotator::Step(float dragDeltaX, float deltaSeconds) {
  Engine::Transform* preview = _previewPlayerTransform.Get();
  if (preview == nullptr) return;
  if (_autoRotate) {
    TurnBy(_autoRotateSpeed);
    return;
  }
  if (_touch) {
    // Refilled on each touched frame, so the delay counts from the end of the touch.
    _timer = _delayToReturns;
    // With the default speeds, a movement of 0.2 gives 2 and turns by -2 degrees; a movement of 5
    // gives 50, is cut to 3 and turns by -3.
    const float angle = -std::clamp(dragDeltaX * _rotationSpeed, -_maxSpeed, _maxSpeed);
    TurnBy(angle);
    _currentVelocity = glm::vec3(angle, 0.0f, 0.0f);
  }
  // The length ignores direction, so both ways fade alike. Let go at 3 degrees a frame with a
  // decay of 0.95, the next turns are 3, 2.85 and 2.71. The return timer stands still until this
  // ends.
  if (glm::length(_currentVelocity) > kInertiaThreshold && !_touch) {
    TurnBy(_currentVelocity.x);
    _currentVelocity *= _inertiaDecay;
  } else {
    _timer -= deltaSeconds;
    // The step is a share of the angle left: a 0.02 second frame at speed 2 covers 0.04 of it. The
    // clamp keeps a frame longer than half a second from overshooting.
    if (_timer <= 0.0f && !_touch)
      preview->SetRotation(glm::slerp(preview->Rotation(), _initialRotation,
                                      std::clamp(deltaSeconds * _returnSpeed, 0.0f, 1.0f)));
  }
}

void InteractableRotator::Update() {
  UI::UiElement::Update();
  float deltaX = 0.0f;
  if (_touch && _inputManager != nullptr)
    if (auto touch = _inputManager->GetTouch(0)) deltaX = touch->Delta().x;
  Step(deltaX, Engine::Time::DeltaTime());
}

void InteractableRotator::OnEnable() {
  UI::UiElement::OnEnable();
  // A zero token means not subscribed, so enabling again adds no second handler.
  if (_downToken.value == 0) _downToken = OnPointerDown.Subscribe([this] { SetTouched(true); });
  ResetRotation();
  if (_inputManager != nullptr && _upToken.value == 0)
    _upToken = _inputManager->OnPointerUp.Subscribe([this](const Engine::InputData&) { SetTouched(false); });
}

void InteractableRotator::OnDisable() {
  if (_downToken.value != 0) OnPointerDown.Unsubscribe(_downToken);
  if (_inputManager != nullptr && _upToken.value != 0) _inputManager->OnPointerUp.Unsubscribe(_upToken);
  _downToken = _upToken = {};
  // The release can't be heard once unsubscribed; a touch left set would still count as a drag at
  // the next enable.
  _touch = false;
  ResetRotation();
  UI::UiElement::OnDisable();
}

void InteractableRotator::Serialize(Engine::JsonArchive& archive) {
  UI::UiElement::Serialize(archive);
  archive.Field("_previewTransformKey", _previewTransformKey);
  archive.Field("_rotationSpeed", _rotationSpeed);
  archive.Field("_maxSpeed", _maxSpeed);
  archive.Field("_inertiaDecay", _inertiaDecay);
  archive.Field("_returnSpeed", _returnSpeed);
  archive.Field("_delayToReturns", _delayToReturns);
  archive.Field("_autoRotate", _autoRotate);
  archive.Field("_autoRotateSpeed", _autoRotateSpeed);
}

}  // namespace Implementations::Menus
