/*
 * Supplies what the layout groups share: the list of children to arrange and the placing of one
 * child on one axis. Deriving groups measure and place from the same list, so a child skipped here
 * takes up no space or gap.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const RectTransform* own = GetComponent<RectTransform>();
  if (own == nullptr) return children;
  for (RectTransform* rect : own->Parts().children) {
    const GameObject& child = rect->GetGameObject();
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    if (const LayoutElement* element = rect->Parts().element; element != nullptr && element->IgnoreLayout()) continue;
    children.push_back(rect);
  }
  return children;
}

// Changes only the given axis; the other components are read and written back. Offset is the
// distance from the group's left or top edge to the child's near edge.
void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float offset, float size) {
  const int i = static_cast<int>(axis);
  // Children are anchored at the group's top-left corner and offset from there.
  glm::vec2 anchorMin = child.AnchorMin();
  glm::vec2 anchorMax = child.AnchorMax();
  anchorMin[i] = anchorMax[i] = axis == Axis::Horizontal ? 0.0f : 1.0f;
  child.SetAnchorMin(anchorMin);
  child.SetAnchorMax(anchorMax);
  glm::vec2 sizeDelta = child.SizeDelta();
  sizeDelta[i] = size;
  child.SetSizeDelta(sizeDelta);
  glm::vec2 position = child.AnchoredPosition();
  // The position refers to the pivot, and y grows upward. Vertically, offset 10, size 50 and pivot
  // 0.5 give -(10 + 25) = -35.
  position[i] =
      axis == Axis::Horizontal ? offset + size * child.Pivot().x : -(offset + size * (1.0f - child.Pivot().y));
  child.SetAnchoredPosition(position);
}

void LayoutGroup::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_padding", _padding);
  archive.Field("_childAlignment", _childAlignment);
}

}  // namespace Engine
