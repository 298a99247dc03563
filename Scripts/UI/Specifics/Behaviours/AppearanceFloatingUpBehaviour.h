#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Engine {
class RectTransform;
class Tween;
}  // namespace Engine

namespace Implementations::UI {

/// Shows its target, floats its anchored y from `_startYPosition` to
/// `_endYPosition` over `_duration` seconds of scaled time (ease in-out sine),
/// then hides it. `Interrupt` completes a playing float (the run then hides the
/// target) or hides the target at once. Content: "_rectTransform",
/// "_startYPosition", "_endYPosition", "_duration".
class AppearanceFloatingUpBehaviour : public Engine::Registered<AppearanceFloatingUpBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AppearanceFloatingUpBehaviour, Game";

  void SetTarget(Engine::ComponentHandle<Engine::RectTransform> rect, float startY, float endY, float duration);

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::RectTransform> _rectTransform;
  float _startYPosition = 0.0f;
  float _endYPosition = 0.0f;
  float _duration = 0.0f;
  std::shared_ptr<Engine::Tween> _tween;
};

}  // namespace Implementations::UI
