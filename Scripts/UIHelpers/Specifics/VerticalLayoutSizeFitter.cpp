/*
 * Measures the rows under a rectangle and writes the total as its height. It runs just when
 * FitToContent is called, so a row added, removed or resized later needs another call.
 */
#include "UIHelpers/Specifics/VerticalLayoutSizeFitter.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Implementations::UIHelpers {

void VerticalLayoutSizeFitter::SetLayout(Engine::ComponentHandle<Engine::VerticalLayoutGroup> group,
                                         Engine::ComponentHandle<Engine::RectTransform> rect) {
  _layoutGroup = group;
  _layoutTransform = rect;
}

void VerticalLayoutSizeFitter::FitToContent() {
  const Engine::VerticalLayoutGroup* group = _layoutGroup.Get();
  Engine::RectTransform* rect = _layoutTransform.Get();
  if (group == nullptr || rect == nullptr) return;
  float height = group->Padding().z + group->Padding().w;
  int rows = 0;
  const Engine::GameObject& object = rect->GetGameObject();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const Engine::GameObject& child = object.Child(i);
    const Engine::RectTransform* childRect = child.GetComponent<Engine::RectTransform>();
    // A child that is inactive, destroyed or has no rectangle adds neither height nor spacing.
    if (childRect == nullptr || !child.ActiveSelf() || child.IsDestroyed()) continue;
    height += childRect->Size(Engine::Axis::Vertical);
    ++rows;
  }
  // Three rows of 40 with spacing 10 and paddings 5 and 5 give 10 + 120 + 20 = 150. The test
  // matters for zero rows, where rows - 1 would be -1 and take a spacing off the padding.
  if (rows > 1) height += group->Spacing() * static_cast<float>(rows - 1);
  rect->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, height);
}

void VerticalLayoutSizeFitter::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_layoutGroup", _layoutGroup);
  archive.Field("_layoutTransform", _layoutTransform);
}

}  // namespace Implementations::UIHelpers
