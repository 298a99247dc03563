/*
 * Merges the touch stick and the keyboard into one steering direction. The pointer callbacks write
 * _direction and _pressed, Update refreshes _keyAxis, and _keysLast records which source acted
 * last; Direction() picks between them on each read. Awake sets the scale factor that later drags
 * rely on.
 */
#include "Input/Specifics/Joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenMetrics.h"

namespace Implementations::Input {

namespace {

constexpr Engine::Key kStickKeys[] = {Engine::Key::W,  Engine::Key::A,    Engine::Key::S,    Engine::Key::D,
                                      Engine::Key::Up, Engine::Key::Left, Engine::Key::Down, Engine::Key::Right};

}  // namespace

glm::vec2 Joystick::Direction() const {
  if (!IsInteractable()) return glm::vec2(0.0f);
  // After a key edge the keys win unless they are idle while a finger is down. Holding the stick,
  // then tapping D, steers by key until D is released; the axis is then zero with _pressed still
  // true, so _direction applies again.
  const bool keysSteer = _keysLast ? _keyAxis != glm::vec2(0.0f) || !_pressed : !_pressed;
  return keysSteer ? _keyAxis : _direction;
}

void Joystick::Construct(Engine::Resolver& resolver) { SetKeys(resolver.TryResolve<Engine::IKeyState>()); }

void Joystick::SetKeys(std::shared_ptr<const Engine::IKeyState> keys) {
  _keys = std::move(keys);
  if (_keys)
    _keyboard.emplace(*_keys);
  else
    _keyboard.reset();
  // Update refreshes the axis only while _keyboard is set, so without this reset a held key would
  // keep steering after the keys are taken away.
  _keyAxis = {0.0f, 0.0f};
}

void Joystick::SetTransforms(Engine::RectTransform* baseTransform, Engine::RectTransform* stickTransform) {
  _baseTransform = Engine::ComponentHandle<Engine::RectTransform>(baseTransform);
  _stickTransform = Engine::ComponentHandle<Engine::RectTransform>(stickTransform);
}

void Joystick::Awake() {
  // The smaller ratio wins: 1080 x 2400 pixels against 1080 x 1920 gives min(1, 0.8) = 0.8.
  _scaleFactor = std::min(_referenceResolution.x / Engine::ScreenMetrics::Width(),
                          _referenceResolution.y / Engine::ScreenMetrics::Height());
  ShowBase(false);
}

void Joystick::ShowBase(bool shown) {
  if (Engine::RectTransform* base = _baseTransform.Get()) base->GetGameObject().SetActive(shown);
}

void Joystick::PointerDown(const Engine::InputData& data) {
  if (Engine::RectTransform* base = _baseTransform.Get()) base->SetAnchoredPosition(data.InitPosition());
  ShowBase(true);
  _pressed = true;
  _keysLast = false;
  Interactable::PointerDown(data);
}

void Joystick::PointerDrag(const Engine::InputData& data) {
  _cachedDirection = _direction;
  glm::vec2 v = data.AbsoluteDelta() * _scaleFactor / _radius;
  const float length = glm::length(v);
  if (length > 1.0f) v /= length;
  // length still holds the value from before the clamp, so min keeps the curve's input within 0 to
  // 1. With radius 100 and scale 0.5, a 300 pixel offset gives length 1.5, read as 1.
  const float response = _smoothingCurve.Evaluate(std::min(length, 1.0f));
  _direction = v * response;
  if (Engine::RectTransform* stick = _stickTransform.Get()) stick->SetAnchoredPosition(_direction * _radius);
  _keysLast = false;
  Interactable::PointerDrag(data);
}

void Joystick::PointerUp(const Engine::InputData& data, bool isOverlapped) {
  ShowBase(false);
  if (Engine::RectTransform* stick = _stickTransform.Get()) stick->SetAnchoredPosition({0.0f, 0.0f});
  // Keeping the last deflection before zeroing makes the two differ, so Update reports the return
  // to zero. A tap that never deflected the stick leaves both zero and raises nothing.
  _cachedDirection = _direction;
  _direction = {0.0f, 0.0f};
  _pressed = false;
  Interactable::PointerUp(data, isOverlapped);
}

void Joystick::Update() {
  // Keys are read before the interactable check below, so _keyAxis stays current while the
  // joystick is not interactable.
  if (_keyboard) {
    for (const Engine::Key key : kStickKeys)
      if (_keys->WasPressedThisFrame(key) || _keys->WasReleasedThisFrame(key)) _keysLast = true;
    _keyAxis = _keyboard->Axis();
  }
  // In place of the base step: the joystick times no press and raises no hold.
  if (!IsInteractable() || _direction == _cachedDirection) return;
  OnHorizontalChanged.Raise(_direction.x);
  OnVerticalChanged.Raise(_direction.y);
  OnDirectionChanged.Raise(_direction);
}

void Joystick::Serialize(Engine::JsonArchive& archive) {
  Interactable::Serialize(archive);
  archive.Field("_baseTransform", _baseTransform);
  archive.Field("_stickTransform", _stickTransform);
  archive.Field("_radius", _radius);
  archive.Field("_referenceResolution", _referenceResolution);
  archive.Field("_smoothingCurve", _smoothingCurve);
}

}  // namespace Implementations::Input
