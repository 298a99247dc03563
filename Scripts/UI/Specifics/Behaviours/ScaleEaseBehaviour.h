#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/Behaviour.h"

namespace Engine {
class LayoutElement;
class Tween;
}  // namespace Engine

namespace Implementations::UI {

/// Tweens a layout element's preferred width from where it is to `_endScale`
/// over `_duration` seconds of scaled time (ease in-out sine). `Interrupt`
/// completes a playing tween, or sets the width to `_startScale` when none
/// plays. Content: "_layoutElement", "_startScale", "_endScale", "_duration".
class ScaleEaseBehaviour : public Engine::Registered<ScaleEaseBehaviour, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ScaleEaseBehaviour, Game";

  void SetTarget(Engine::ComponentHandle<Engine::LayoutElement> element, float startScale, float endScale,
                 float duration);

  Engine::Task<> Execute() override;
  void Interrupt() override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::LayoutElement> _layoutElement;
  float _startScale = 0.0f;
  float _endScale = 0.0f;
  float _duration = 0.0f;
  std::shared_ptr<Engine::Tween> _tween;
};

}  // namespace Implementations::UI
