/*
 * Lays children out in equal cells, with GridSize as the one source of columns and rows for both
 * measuring and placing. A flexible grid derives its columns from the element's current width, so
 * the width must be settled before the height is measured or laid out. Child order alone decides
 * the cell, and the children's own sizes are not read.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {
namespace {

// Rounds up, so a partly filled row still counts: 7 cells by 3 gives 3. The divisor must be at
// least 1.
int CeilDiv(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) { UiRevision::Assign(_constraintCount, std::max(1, count)); }

glm::ivec2 GridLayoutGroup::GridSize(int count) const {
  if (count <= 0) return {0, 0};
  int columns = 1;
  switch (_constraint) {
    case GridConstraint::FixedColumnCount:
      columns = _constraintCount;
      break;
    case GridConstraint::FixedRowCount:
      columns = CeilDiv(count, _constraintCount);
      break;
    case GridConstraint::Flexible: {
      const RectTransform* own = GetComponent<RectTransform>();
      const float inner = own != nullptr ? own->Size(Axis::Horizontal) - PaddingBefore(Axis::Horizontal) -
                                               PaddingAfter(Axis::Horizontal)
                                         : 0.0f;
      // n columns need n cells but only n - 1 gaps, hence the extra spacing in the division. An
      // inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; 320 / 110
      // would give 2. The small addend keeps an exact fit from being rounded down.
      const float step = _cellSize.x + _spacing.x;
      columns = step > 0.0f ? static_cast<int>(std::floor((inner + _spacing.x + 1e-3f) / step)) : 1;
      columns = std::max(1, columns);
      break;
    }
  }
  // Two children in a grid with room for five use two columns, so alignment works on the width
  // really occupied.
  columns = std::min(columns, count);
  return {columns, CeilDiv(count, columns)};
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
  const glm::ivec2 grid = GridSize(static_cast<int>(LayoutChildren().size()));
  const int i = static_cast<int>(axis);
  const float cells = static_cast<float>(grid[i]);
  // Without the check, an empty grid would subtract one spacing.
  const float content = cells > 0.0f ? cells * _cellSize[i] + (cells - 1.0f) * _spacing[i] : 0.0f;
  return PaddingBefore(axis) + content + PaddingAfter(axis);
}

void GridLayoutGroup::SetLayout(Axis axis) {
  const std::vector<RectTransform*> children = LayoutChildren();
  const RectTransform* own = GetComponent<RectTransform>();
  if (own == nullptr || children.empty()) return;
  const glm::ivec2 grid = GridSize(static_cast<int>(children.size()));
  const int i = static_cast<int>(axis);
  const float content = static_cast<float>(grid[i]) * _cellSize[i] + static_cast<float>(grid[i] - 1) * _spacing[i];
  const float inner = own->Size(axis) - PaddingBefore(axis) - PaddingAfter(axis);
  // Cells larger than the inner space start at the leading padding, whatever the alignment.
  const float start = PaddingBefore(axis) +
                      std::max(0.0f, inner - content) * AlignmentFraction(ChildAlignment(), axis == Axis::Horizontal);
  for (std::size_t n = 0; n < children.size(); ++n) {
    const int column = static_cast<int>(n) % grid.x;
    const int row = static_cast<int>(n) / grid.x;
    const int cell = axis == Axis::Horizontal ? column : row;
    PlaceChild(*children[n], axis, start + static_cast<float>(cell) * (_cellSize[i] + _spacing[i]), _cellSize[i]);
  }
}

void GridLayoutGroup::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  LayoutGroup::Serialize(archive);
  archive.Field("_cellSize", _cellSize);
  archive.Field("_spacing", _spacing);
  archive.Field("_constraint", _constraint);
  archive.Field("_constraintCount", _constraintCount);
  // The archive writes straight to the field, so the count goes through the setter again to stay a
  // valid divisor.
  SetConstraintCount(_constraintCount);
}

}  // namespace Engine
