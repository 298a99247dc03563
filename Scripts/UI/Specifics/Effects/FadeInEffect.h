#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/ITweenEffect.h"

namespace Engine {
class CanvasGroup;
class Tween;
}  // namespace Engine

namespace Implementations::UI {

/// Fades a group in (0 to 1 over `_duration`) and out (1 to 0 over
/// `_closeDuration`) on unscaled time, so it also plays while the game is
/// paused; a new fade kills the running one. Stopped (and when disabled) the
/// group is transparent. Content: "_canvasGroup", "_duration", "_closeDuration".
class FadeInEffect : public Engine::Component, public ITweenEffect {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.FadeInEffect, Game";
  using RegisteredBases = Engine::BasesOf<FadeInEffect, Engine::Component>;

  void SetGroup(Engine::ComponentHandle<Engine::CanvasGroup> group) { _canvasGroup = group; }

  Engine::Task<> OpenEffect() override;
  Engine::Task<> CloseEffect() override;
  void StopEffect() override;

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> FadeTo(float from, float to, float seconds);

  Engine::ComponentHandle<Engine::CanvasGroup> _canvasGroup;
  float _duration = 0.5f;
  float _closeDuration = 0.2f;
  std::shared_ptr<Engine::Tween> _tween;
};

}  // namespace Implementations::UI
