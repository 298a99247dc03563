#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class RectTransform;
}

namespace Implementations::UI {

/// Grows its rectangle once, when it starts, to `_endScale` over `_duration`
/// (in-out sine, scaled time). Content: "_rectTransform", "_endScale", "_duration".
class ScaleEaseEffect : public Engine::Registered<ScaleEaseEffect, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ScaleEaseEffect, Game";

  void Start() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::RectTransform> _rectTransform;
  float _endScale = 1.0f;
  float _duration = 0.0f;
};

}  // namespace Implementations::UI
