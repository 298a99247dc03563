#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

/// Which count of a grid is fixed.
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

/// Arranges the children in cells of one size, row by row from the top-left.
/// A flexible grid fits as many columns as its width holds (at least one).
/// Content: the group's fields, "_cellSize", "_spacing", "_constraint",
/// "_constraintCount" (at least 1).
class GridLayoutGroup : public Engine::Registered<GridLayoutGroup, LayoutGroup> {
 public:
  static constexpr std::string_view kTypeName = "Engine.GridLayoutGroup, Engine";

  glm::vec2 CellSize() const { return _cellSize; }
  void SetCellSize(glm::vec2 size) { UiRevision::Assign(_cellSize, size); }
  glm::vec2 Spacing() const { return _spacing; }
  void SetSpacing(glm::vec2 spacing) { UiRevision::Assign(_spacing, spacing); }
  GridConstraint Constraint() const { return _constraint; }
  void SetConstraint(GridConstraint constraint) { UiRevision::Assign(_constraint, constraint); }
  int ConstraintCount() const { return _constraintCount; }
  /// Sets the fixed count; values below 1 are raised to 1.
  void SetConstraintCount(int count);
  /// Padding before and after along `axis`, for the grid's fitters.
  float PaddingOf(Axis axis, bool before) const { return before ? PaddingBefore(axis) : PaddingAfter(axis); }

  /// Columns and rows for `count` cells at the group's current width.
  glm::ivec2 GridSize(int count) const;

  float PreferredSize(Axis axis) const override;
  void SetLayout(Axis axis) override;

  void Serialize(JsonArchive& archive) override;

 private:
  glm::vec2 _cellSize{100.0f, 100.0f};
  glm::vec2 _spacing{0.0f, 0.0f};
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace Engine
