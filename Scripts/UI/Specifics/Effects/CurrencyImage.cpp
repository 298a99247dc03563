/*
 * Spins an icon every frame and, after `Move`, carries it to the target stored by `Initialize`.
 * `Update` interpolates between the two positions, hides the image when the time is up and then
 * calls back.
 */
#include "UI/Specifics/Effects/CurrencyImage.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Basics/CurrencyFlight.h"

namespace Implementations::UI {

void CurrencyImage::Initialize(const std::string& sprite, glm::vec2 targetPosition) {
  if (Engine::Image* image = _image.Get()) image->SetSprite(sprite);
  _targetPosition = targetPosition;
}

Engine::RectTransform* CurrencyImage::Rect() const { return _rectTransform.Get(); }

void CurrencyImage::Awake() {
  if (!_rectTransform.Get()) _rectTransform = Engine::ComponentHandle<Engine::RectTransform>(GetGameObject().GetComponent<Engine::RectTransform>());
  if (!_image.Get()) _image = Engine::ComponentHandle<Engine::Image>(GetGameObject().GetComponent<Engine::Image>());
}

void CurrencyImage::OnEnable() {
  // Arrival disables the image, so a reused icon has to switch it on again.
  if (Engine::Image* image = _image.Get()) image->SetEnabled(true);
  GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::Range(0.0f, 360.0f)});
  _speed = Engine::Random::Range(30.0f, 50.0f);
  // Flips the sign about half the time, giving -50 to -30 or 30 to 50, so no icon stands nearly
  // still.
  if (Engine::Random::Range(-1.0f, 1.0f) < 0.0f) _speed = -_speed;
}

void CurrencyImage::Move(std::function<void()> onArrived) {
  // The result is 0.4 to 0.6 s, which staggers the arrival of icons launched in the same frame.
  _moveDuration = 0.5f + Engine::Random::Range(-0.1f, 0.1f);
  _timer = _moveDuration;
  // The start is read now, so the icon must be placed before this call.
  if (Engine::RectTransform* rect = _rectTransform.Get()) _startPosition = rect->AnchoredPosition();
  _onArrived = std::move(onArrived);
  _moving = true;
}

void CurrencyImage::Update() {
  const float dt = Engine::Time::UnscaledDeltaTime();
  glm::vec3 euler = GetTransform().LocalEulerAngles();
  euler.z += _speed * dt;
  GetTransform().SetLocalEulerAngles(euler);
  // The spin above goes on whether or not the icon is travelling.
  if (!_moving) return;
  _timer -= dt;
  Engine::RectTransform* rect = _rectTransform.Get();
  if (rect != nullptr) {
    // The remaining share falls from 1 to 0, so s rises from 0 to 1. Going from x = 100 to 300,
    // half the time left gives s = 0.5 and x = 200.
    const float s = SmoothStep(1.0f, 0.0f, _timer / _moveDuration);
    rect->SetAnchoredPosition(_startPosition + (_targetPosition - _startPosition) * s);
  }
  // Without a rectangle nothing moves, yet the timer still runs out and the callback still comes,
  // so a caller counting arrivals is not held up.
  if (_timer > 0.0f) return;
  _moving = false;
  if (Engine::Image* image = _image.Get()) image->SetEnabled(false);
  // The callback is moved out of the member before it runs, so it can call `Move` again and store
  // a new one.
  if (auto done = std::move(_onArrived)) done();
}

void CurrencyImage::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_rectTransform", _rectTransform);
  archive.Field("_image", _image);
}

}  // namespace Implementations::UI
