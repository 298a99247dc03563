#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace Engine

namespace Implementations::UIHelpers {

/// Resizes a column's rectangle to its rows when the screen that filled it
/// asks. Content: "_layoutGroup", "_layoutTransform".
class VerticalLayoutSizeFitter : public Engine::Registered<VerticalLayoutSizeFitter, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UIHelpers.VerticalLayoutSizeFitter, Game";

  void SetLayout(Engine::ComponentHandle<Engine::VerticalLayoutGroup> group,
                 Engine::ComponentHandle<Engine::RectTransform> rect);
  /// Sets the height to the padding plus the heights of the active direct
  /// children (each already holds its own children) and a spacing between
  /// each two; the width stays. Without a group or rectangle, nothing.
  void FitToContent();

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::VerticalLayoutGroup> _layoutGroup;
  Engine::ComponentHandle<Engine::RectTransform> _layoutTransform;
};

}  // namespace Implementations::UIHelpers
