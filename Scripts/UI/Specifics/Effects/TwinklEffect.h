#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Image;
class Tween;
}  // namespace Engine

namespace Implementations::UI {

/// Makes an image twinkle: from the colour it had when the component was made
/// to `_targetColor` over `_duration` (linear) and back, forever, on unscaled
/// time. Stopped (and when disabled) the image gets its colour back.
/// Content: "_uiElement", "_duration", "_targetColor".
class TwinklEffect : public Engine::Registered<TwinklEffect, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.TwinklEffect, Game";

  void SetImage(Engine::ComponentHandle<Engine::Image> image);

  void StartEffect();
  void StopEffect();
  bool IsTwinkling() const;

  void Awake() override;
  void OnDisable() override { StopEffect(); }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Image> _uiElement;
  float _duration = 1.0f;
  glm::vec4 _targetColor{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec4 _restColor{1.0f};
  std::shared_ptr<Engine::Tween> _tween;
};

}  // namespace Implementations::UI
