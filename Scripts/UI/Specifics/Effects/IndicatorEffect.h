#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class RectTransform;
class Sequence;
}  // namespace Engine

namespace Implementations::UI {

/// A badge that jumps while enabled, on scaled time: `_jumpCount` jumps of
/// `_jumpPower` in place over `_duration` (out-quad), a bounce to
/// `_bounceScale` and back (`_bounceDuration` each), a wait of `_interval`, and
/// again. Disabled, it goes back to the place remembered when it was made (the
/// scale is left as it is). Content: "_targetRect", "_duration", "_interval",
/// "_jumpCount", "_jumpPower", "_bounceScale", "_bounceDuration".
class IndicatorEffect : public Engine::Registered<IndicatorEffect, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.IndicatorEffect, Game";

  void SetTarget(Engine::ComponentHandle<Engine::RectTransform> rect);

  void StartEffect();
  void StopEffect();

  void Awake() override;
  void OnEnable() override { StartEffect(); }
  void OnDisable() override { StopEffect(); }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::RectTransform> _targetRect;
  float _duration = 1.0f;
  float _interval = 1.0f;
  int _jumpCount = 2;
  float _jumpPower = 50.0f;
  float _bounceScale = 1.2f;
  float _bounceDuration = 0.2f;
  glm::vec2 _restPosition{0.0f};
  std::shared_ptr<Engine::Sequence> _sequence;
};

}  // namespace Implementations::UI
