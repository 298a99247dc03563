#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Curves/KeyframeCurve.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Input/KeyboardJoystick.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/UI/Interactable.h"
#include "Input/Basics/IDirectionProvider.h"

namespace Engine {
class RectTransform;
class Resolver;
}

namespace Implementations::Input {

/// The floating on-screen stick the player steers with. A press puts the base
/// where the finger first touched and shows it; a drag deflects the stick by
/// the touch's offset from its start, v = offset × scale factor / radius
/// (clamped to length 1), and the output is v × curve(|v|); a release hides
/// the base and returns the output to zero. The scale factor makes a radius
/// authored for the reference resolution the same physical distance on any
/// screen. While the output differs from the one before the last drag or
/// release, each frame raises the horizontal, vertical and direction events.
/// It raises no hold.
///
/// The keys steer too: W A S D and the arrow keys, read from the key state of the
/// scope that injects the joystick, give a stick of length 0 or 1 (diagonals
/// normalised). Of the finger and the keys, the one touched last wins: a press or
/// a drag hands the stick to the finger, a press or release of a stick key hands
/// it to the keys; when the winner is idle (no finger down, no key held), the
/// other one steers. The keys are read at the joystick's update, so a reader
/// updated before it in a frame sees them a frame late.
///
/// Content: the interactable's fields, "_baseTransform",
/// "_stickTransform" (rectangles), "_radius" (reference pixels),
/// "_referenceResolution" (default 1080 x 1920), "_smoothingCurve".
class Joystick : public Engine::Interactable, public IDirectionProvider, public Engine::Injectable<Joystick> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.Joystick, Game";
  using RegisteredBases = Engine::BasesOf<Joystick, Engine::Interactable>;

  /// The output while interactable, else 0.
  float Horizontal() const override { return Direction().x; }
  float Vertical() const override { return Direction().y; }
  glm::vec2 Direction() const override;

  /// Takes the key state when the scope has one (else only the finger steers).
  void Construct(Engine::Resolver& resolver);
  /// Steers with these keys from now on; null for none.
  void SetKeys(std::shared_ptr<const Engine::IKeyState> keys);

  void SetTransforms(Engine::RectTransform* baseTransform, Engine::RectTransform* stickTransform);
  void SetRadius(float referencePixels) { _radius = referencePixels; }
  void SetSmoothingCurve(Engine::KeyframeCurve curve) { _smoothingCurve = std::move(curve); }
  /// Screen pixels to reference pixels, fixed when woken.
  float ScaleFactor() const { return _scaleFactor; }

  void PointerDown(const Engine::InputData& data) override;
  void PointerDrag(const Engine::InputData& data) override;
  void PointerUp(const Engine::InputData& data, bool isOverlapped) override;

  void Awake() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void ShowBase(bool shown);

  Engine::ComponentHandle<Engine::RectTransform> _baseTransform;
  Engine::ComponentHandle<Engine::RectTransform> _stickTransform;
  float _radius = 100.0f;  // reference pixels
  glm::vec2 _referenceResolution{1080.0f, 1920.0f};
  Engine::KeyframeCurve _smoothingCurve = Engine::KeyframeCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  float _scaleFactor = 1.0f;
  glm::vec2 _direction{0.0f};
  glm::vec2 _cachedDirection{0.0f};
  bool _pressed = false;
  std::shared_ptr<const Engine::IKeyState> _keys;
  std::optional<Engine::KeyboardJoystick> _keyboard;
  glm::vec2 _keyAxis{0.0f};
  bool _keysLast = false;  // the keys were touched after the finger
};

}  // namespace Implementations::Input
