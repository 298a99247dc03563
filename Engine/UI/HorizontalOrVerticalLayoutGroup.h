#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

/// Arranges the children in one row or one column with `spacing` between
/// neighbours. A group that controls the child size sets it to the child's
/// preferred size (with force expand: along the row, shares the spare space
/// out evenly; across it, fills the group); otherwise children keep their size.
/// Content: the group's fields, "_spacing", "_controlChildWidth",
/// "_controlChildHeight", "_childForceExpandWidth", "_childForceExpandHeight".
class HorizontalOrVerticalLayoutGroup : public Engine::Registered<HorizontalOrVerticalLayoutGroup, LayoutGroup> {
 public:
  static constexpr std::string_view kTypeName = "Engine.HorizontalOrVerticalLayoutGroup, Engine";

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { UiRevision::Assign(_spacing, spacing); }
  /// Whether the group sets its children's size along `axis`.
  bool ControlsChildSize(Axis axis) const {
    return axis == Axis::Horizontal ? _controlChildWidth : _controlChildHeight;
  }
  void SetControlChildSize(bool width, bool height);
  bool ForcesChildExpand(Axis axis) const {
    return axis == Axis::Horizontal ? _childForceExpandWidth : _childForceExpandHeight;
  }
  void SetChildForceExpand(bool width, bool height);

  float PreferredSize(Axis axis) const override;
  void SetLayout(Axis axis) override;

  void Serialize(JsonArchive& archive) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(Axis along) : _along(along) {}

 private:
  /// The size a child takes along `axis` before any expansion.
  float ChildSize(const RectTransform& child, Axis axis) const;

  Axis _along;
  float _spacing = 0.0f;
  bool _controlChildWidth = false;
  bool _controlChildHeight = false;
  bool _childForceExpandWidth = false;
  bool _childForceExpandHeight = false;
};

}  // namespace Engine
