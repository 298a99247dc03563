#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine

namespace Implementations::UIHelpers {

/// Resizes a rectangle to hold a grid of a given number of cells, when the
/// screen that filled the grid asks. Content: "_gridLayout", "_gridTransform".
class GridLayoutSizeFitter : public Engine::Registered<GridLayoutSizeFitter, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UIHelpers.GridLayoutSizeFitter, Game";

  void SetGrid(Engine::ComponentHandle<Engine::GridLayoutGroup> grid,
               Engine::ComponentHandle<Engine::RectTransform> rect);
  /// With a fixed column count sets the height, with a fixed row count the
  /// width, to the padding plus the lines of cells with a spacing between each
  /// two lines. A negative count, or a missing grid or rectangle, does nothing;
  /// a flexible grid throws `std::out_of_range`, as it has no line count.
  void FitToContent(int elementsCount);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::GridLayoutGroup> _gridLayout;
  Engine::ComponentHandle<Engine::RectTransform> _gridTransform;
};

}  // namespace Implementations::UIHelpers
