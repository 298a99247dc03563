#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "UI/Basics/ITweenEffect.h"

namespace Engine {
class Tween;
}

namespace Implementations::UI {

/// Grows its own object from `_startScale` to 1 over `_duration` (out-bounce)
/// and shrinks it back over `_closeDuration`, on unscaled time; a new scale
/// kills the running one. Stopped (and when disabled) it sits at `_startScale`.
/// Content: "_startScale", "_duration", "_closeDuration".
class ScaleInEffect : public Engine::Component, public ITweenEffect {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ScaleInEffect, Game";
  using RegisteredBases = Engine::BasesOf<ScaleInEffect, Engine::Component>;

  Engine::Task<> OpenEffect() override;
  Engine::Task<> CloseEffect() override;
  void StopEffect() override;

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> ScaleTo(float from, float to, float seconds, bool bounce);

  float _startScale = 0.0f;
  float _duration = 0.5f;
  float _closeDuration = 0.2f;
  std::shared_ptr<Engine::Tween> _tween;
};

}  // namespace Implementations::UI
