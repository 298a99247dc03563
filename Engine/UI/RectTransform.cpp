#include "Engine/UI/RectTransform.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

UiRect RectTransform::Rect() const {
  if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>())
    return UiRect{-0.5f * canvas->Size().x, -0.5f * canvas->Size().y, canvas->Size().x, canvas->Size().y};
  const UiRect parent = ParentCanvasRect();
  const float width = (_anchorMax.x - _anchorMin.x) * parent.width + _sizeDelta.x;
  const float height = (_anchorMax.y - _anchorMin.y) * parent.height + _sizeDelta.y;
  return UiRect{-_pivot.x * width, -_pivot.y * height, width, height};
}

UiRect RectTransform::CanvasRect() const {
  if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>())
    return UiRect{0.0f, 0.0f, canvas->Size().x, canvas->Size().y};
  const UiRect parent = ParentCanvasRect();
  const UiRect local = Rect();
  const glm::vec2 anchorLow{parent.x + _anchorMin.x * parent.width, parent.y + _anchorMin.y * parent.height};
  const glm::vec2 anchorHigh{parent.x + _anchorMax.x * parent.width, parent.y + _anchorMax.y * parent.height};
  const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
  return UiRect{pivotAt.x + local.x, pivotAt.y + local.y, local.width, local.height};
}

UiRect RectTransform::ScreenRect() const {
  const Canvas* canvas = FindCanvas();
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  const UiRect rect = CanvasRect();
  return UiRect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

float RectTransform::Size(Axis axis) const {
  const UiRect rect = Rect();
  return axis == Axis::Horizontal ? rect.width : rect.height;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const UiRect parent = ParentCanvasRect();
  const int i = static_cast<int>(axis);
  const float parentSize = axis == Axis::Horizontal ? parent.width : parent.height;
  const float sizeDelta = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
  UiRevision::Assign(_sizeDelta[i], sizeDelta);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  UiRevision::Bump();
  _anchorMin = {0.0f, 0.0f};
  _anchorMax = {1.0f, 1.0f};
  _pivot = {0.5f, 0.5f};
  _sizeDelta = {-(left + right), -(bottom + top)};
  _anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Canvas* RectTransform::FindCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

RectTransform* RectTransform::ParentRect() const {
  const GameObject* parent = GetGameObject().Parent();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ParentCanvasRect() const {
  if (const RectTransform* parent = ParentRect()) return parent->CanvasRect();
  return UiRect{};
}

void RectTransform::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_anchorMin", _anchorMin);
  archive.Field("_anchorMax", _anchorMax);
  archive.Field("_pivot", _pivot);
  archive.Field("_anchoredPosition", _anchoredPosition);
  archive.Field("_sizeDelta", _sizeDelta);
}

}  // namespace Engine
