/*
 * Resizes a grid's rectangle to hold a given number of elements. The fixed column or row count
 * tells how many lines they fill, and the size changes along the axis in which lines are added.
 */
#include "UIHelpers/Specifics/GridLayoutSizeFitter.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::UIHelpers {

void GridLayoutSizeFitter::SetGrid(Engine::ComponentHandle<Engine::GridLayoutGroup> grid,
                                   Engine::ComponentHandle<Engine::RectTransform> rect) {
  _gridLayout = grid;
  _gridTransform = rect;
}

void GridLayoutSizeFitter::FitToContent(int elementsCount) {
  const Engine::GridLayoutGroup* grid = _gridLayout.Get();
  Engine::RectTransform* rect = _gridTransform.Get();
  // A negative count or an unset reference leaves the size unchanged, before the constraint is
  // even looked at.
  if (elementsCount < 0 || grid == nullptr || rect == nullptr) return;
  if (grid->Constraint() == Engine::GridConstraint::Flexible)
    throw std::out_of_range("GridLayoutSizeFitter on '" + GetGameObject().Name() +
                            "' needs a grid with a fixed column or row count, not a flexible one");
  // Dividing as floats keeps the partly filled last line: 7 elements in 3 columns give 2.33, so 3
  // lines.
  const float lines = std::ceil(static_cast<float>(elementsCount) / static_cast<float>(grid->ConstraintCount()));
  // Spacing sits between lines: n lines have n - 1 gaps.
  const float gaps = std::max(0.0f, lines - 1.0f);
  const Engine::Axis axis = grid->Constraint() == Engine::GridConstraint::FixedColumnCount ? Engine::Axis::Vertical
                                                                                           : Engine::Axis::Horizontal;
  const int i = static_cast<int>(axis);
  // With 3 lines, cells of 100, spacing of 10 and padding of 5 on both sides, the size is 300 + 20
  // + 10 = 330. Zero elements leave just the padding, 10.
  const float size = lines * grid->CellSize()[i] + gaps * grid->Spacing()[i] + grid->PaddingOf(axis, true) +
                     grid->PaddingOf(axis, false);
  rect->SetSizeWithCurrentAnchors(axis, size);
}

void GridLayoutSizeFitter::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_gridLayout", _gridLayout);
  archive.Field("_gridTransform", _gridTransform);
}

}  // namespace Implementations::UIHelpers
