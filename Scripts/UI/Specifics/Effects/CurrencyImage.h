#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Implementations::UI {

/// One flying coin of a currency flight. It spins about the view axis at a
/// random 30 to 50 degrees a second either way, and `Move` carries it to its
/// target in 0.5 ± 0.1 s of unscaled time along a smooth step, then hides its
/// picture and calls back. Positions are canvas points: the flight covers its
/// canvas and anchors its coins at its bottom-left corner.
/// Content: "_rectTransform", "_image".
class CurrencyImage : public Engine::Registered<CurrencyImage, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.CurrencyImage, Game";

  void Initialize(const std::string& sprite, glm::vec2 targetPosition);
  void Move(std::function<void()> onArrived);
  bool IsMoving() const { return _moving; }
  float Speed() const { return _speed; }
  Engine::RectTransform* Rect() const;

  /// Without authored references the coin uses the rectangle and image on its own object.
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::RectTransform> _rectTransform;
  Engine::ComponentHandle<Engine::Image> _image;
  float _speed = 0.0f;  // degrees per second
  glm::vec2 _targetPosition{0.0f};
  glm::vec2 _startPosition{0.0f};
  float _moveDuration = 0.5f;
  float _timer = 0.0f;
  bool _moving = false;
  std::function<void()> _onArrived;
};

}  // namespace Implementations::UI
