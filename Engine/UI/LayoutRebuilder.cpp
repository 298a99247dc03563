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
  GameObject& object = rect.GetGameObject();
  if (axis == Axis::Horizontal)
    if (SafeArea* safeArea = object.GetComponent<SafeArea>(); safeArea != nullptr && safeArea->Enabled())
      safeArea->Apply();
  if (ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->Enabled()) {
    if (axis == Axis::Horizontal)
      fitter->SetLayoutHorizontal();
    else
      fitter->SetLayoutVertical();
  }
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled())
    group->SetLayout(axis);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = object.Child(i);
    if (child.IsDestroyed() || !child.ActiveSelf()) continue;
    if (RectTransform* childRect = child.GetComponent<RectTransform>()) RebuildAxis(*childRect, axis);
  }
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
  RebuildAxis(root, Axis::Horizontal);
  RebuildAxis(root, Axis::Vertical);
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, Axis axis) {
  const GameObject& object = rect.GetGameObject();
  if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element != nullptr && element->Enabled())
    if (element->PreferredSize(axis) >= 0.0f)
      return std::max(element->PreferredSize(axis), std::max(0.0f, element->MinSize(axis)));
  float size = MinSize(rect, axis);
  if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled())
    size = std::max(size, group->PreferredSize(axis));
  if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->Enabled())
    size = std::max(size, axis == Axis::Horizontal ? text->PreferredWidth() : text->PreferredHeight());
  return size;
}

float LayoutRebuilder::MinSize(const RectTransform& rect, Axis axis) {
  const LayoutElement* element = rect.GetGameObject().GetComponent<LayoutElement>();
  return element != nullptr && element->Enabled() ? std::max(0.0f, element->MinSize(axis)) : 0.0f;
}

}  // namespace Engine
