/*
 * Measures and places children in a single line, where _along is the axis they follow each other
 * on. Along it, sizes and gaps add up; across it, the largest child decides the preferred size and
 * each child is aligned by itself. ChildSize feeds both the measuring and the placing, so the two
 * agree until force expand enlarges a child.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetControlChildSize(bool width, bool height) {
  UiRevision::Bump();
  _controlChildWidth = width;
  _controlChildHeight = height;
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
  UiRevision::Bump();
  _childForceExpandWidth = width;
  _childForceExpandHeight = height;
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Axis axis) const {
  return ControlsChildSize(axis) ? LayoutRebuilder::PreferredSize(child, axis) : child.Size(axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(Axis axis) const {
  const std::vector<RectTransform*> children = LayoutChildren();
  float content = 0.0f;
  for (const RectTransform* child : children) {
    const float size = ChildSize(*child, axis);
    content = axis == _along ? content + size : std::max(content, size);
  }
  // The check also guards the unsigned subtraction, which would wrap to a huge number for an empty
  // list.
  if (axis == _along && children.size() > 1) content += _spacing * static_cast<float>(children.size() - 1);
  return PaddingBefore(axis) + content + PaddingAfter(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
  const std::vector<RectTransform*> children = LayoutChildren();
  const RectTransform* own = GetComponent<RectTransform>();
  if (own == nullptr || children.empty()) return;
  const float inner = own->Size(axis) - PaddingBefore(axis) - PaddingAfter(axis);
  const float alignment = AlignmentFraction(ChildAlignment(), axis == Axis::Horizontal);
  // Force expand has no effect on an axis whose child size the group does not control.
  const bool expand = ControlsChildSize(axis) && ForcesChildExpand(axis);
  if (axis != _along) {
    for (RectTransform* child : children) {
      const float size = expand ? inner : ChildSize(*child, axis);
      // The remainder may be negative here: a child 20 units too large with an alignment fraction
      // of 0.5 sticks out 10 units on each side.
      PlaceChild(*child, axis, PaddingBefore(axis) + (inner - size) * alignment, size);
    }
    return;
  }
  std::vector<float> sizes;
  // The early return for an empty list keeps this subtraction from wrapping.
  float total = _spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) total += sizes.emplace_back(ChildSize(*child, axis));
  const float spare = inner - total;
  // With an inner size of 320 and three children of 60 spaced by 10, the total is 200 and the
  // spare 120, so each child grows by 40 to 100. When space is short, nothing shrinks and the
  // children run past the end.
  if (expand && spare > 0.0f)
    for (float& size : sizes) size += spare / static_cast<float>(sizes.size());
  // Expanded children have used up the spare space, so only an unexpanded line is shifted by the
  // alignment: by 60 in the example above at a fraction of 0.5.
  float offset = PaddingBefore(axis) + (expand ? 0.0f : std::max(0.0f, spare) * alignment);
  for (std::size_t i = 0; i < children.size(); ++i) {
    PlaceChild(*children[i], axis, offset, sizes[i]);
    offset += sizes[i] + _spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  LayoutGroup::Serialize(archive);
  archive.Field("_spacing", _spacing);
  archive.Field("_controlChildWidth", _controlChildWidth);
  archive.Field("_controlChildHeight", _controlChildHeight);
  archive.Field("_childForceExpandWidth", _childForceExpandWidth);
  archive.Field("_childForceExpandHeight", _childForceExpandHeight);
}

}  // namespace Engine
