#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Engine {
class CanvasGroup;
class Tween;
}  // namespace Engine

namespace Implementations::UI {

/// Fades a group's alpha from `_startAlfa` to `_endAlfa` over `_duration`
/// seconds of scaled time. `Interrupt` completes a playing fade, or sets the
/// end alpha when none plays. Content: "_canvasGroup", "_startAlfa", "_endAlfa", "_duration".
class FadeBehaviour : public Engine::Registered<FadeBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.FadeBehaviour, Game";

  void SetTarget(Engine::ComponentHandle<Engine::CanvasGroup> group, float startAlfa, float endAlfa, float duration);

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::CanvasGroup> _canvasGroup;
  float _startAlfa = 0.0f;
  float _endAlfa = 0.0f;
  float _duration = 0.0f;
  std::shared_ptr<Engine::Tween> _tween;
};

}  // namespace Implementations::UI
