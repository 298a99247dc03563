/*
 * Lays out a tree in two full walks, widths before heights, so that vertical measuring can rely on
 * widths already set. Within a walk a parent is settled before its children, because their
 * rectangles derive from its own. PreferredSize and MinSize only measure: they read the components
 * cached by Parts() and move nothing.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

void RebuildAxis(RectTransform& rect, Axis axis) {
  const RectTransform::LayoutParts& parts = rect.Parts();
  // Apply sets the anchors of both axes, so the horizontal walk is enough. It runs first so that
  // the fitter and the group start from the new anchors.
  if (axis == Axis::Horizontal)
    if (SafeArea* safeArea = parts.safeArea; safeArea != nullptr && safeArea->Enabled()) safeArea->Apply();
  if (ContentSizeFitter* fitter = parts.fitter; fitter != nullptr && fitter->Enabled()) {
    if (axis == Axis::Horizontal)
      fitter->SetLayoutHorizontal();
    else
      fitter->SetLayoutVertical();
  }
  // The group follows the fitter to arrange within the fitted size, and precedes the children so
  // that they lay out inside the sizes it gave them.
  if (LayoutGroup* group = parts.group; group != nullptr && group->Enabled()) group->SetLayout(axis);
  // By index, the list fetched anew each time: a child's layout never changes the tree,
  // but the list must not be walked through a stale reference if it did.
  for (std::size_t i = 0; i < rect.Parts().children.size(); ++i) {
    RectTransform& child = *rect.Parts().children[i];
    const GameObject& object = child.GetGameObject();
    // Skipping a child skips its whole subtree; the root itself is not tested.
    if (object.IsDestroyed() || !object.ActiveSelf()) continue;
    RebuildAxis(child, axis);
  }
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
  RebuildAxis(root, Axis::Horizontal);
  RebuildAxis(root, Axis::Vertical);
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, Axis axis) {
  const RectTransform::LayoutParts& parts = rect.Parts();
  // A preferred size of 0 or more overrides group and text, but not the minimum: preferred 50 with
  // minimum 80 gives 80. A negative one counts as unset.
  if (const LayoutElement* element = parts.element; element != nullptr && element->Enabled())
    if (element->PreferredSize(axis) >= 0.0f)
      return std::max(element->PreferredSize(axis), std::max(0.0f, element->MinSize(axis)));
  float size = MinSize(rect, axis);
  if (const LayoutGroup* group = parts.group; group != nullptr && group->Enabled())
    size = std::max(size, group->PreferredSize(axis));
  if (const Text* text = parts.text; text != nullptr && text->Enabled())
    size = std::max(size, axis == Axis::Horizontal ? text->PreferredWidth() : text->PreferredHeight());
  return size;
}

float LayoutRebuilder::MinSize(const RectTransform& rect, Axis axis) {
  const LayoutElement* element = rect.Parts().element;
  return element != nullptr && element->Enabled() ? std::max(0.0f, element->MinSize(axis)) : 0.0f;
}

}  // namespace Engine
