/*
 * Derives an element's rectangle from its anchors, pivot, position and size delta, climbing the
 * parents until a canvas or an element without a parent rectangle ends the chain. Rectangles are
 * computed on every call and not stored; only the component lookups in Parts() are cached, keyed
 * on SceneRevision. Changes to the five layout values are reported through UiRevision.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Scene/SceneRevision.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

// The returned reference is to the cache itself, so a later call after a scene change rewrites it,
// including the children list. Don't hold its pointers across changes to the tree.
const RectTransform::LayoutParts& RectTransform::Parts() const {
  if (_partsRevision == SceneRevision::Value()) return _parts;
  const GameObject& object = GetGameObject();
  _parts.canvas = object.GetComponent<Canvas>();
  _parts.nearestCanvas = object.GetComponentInParent<Canvas>(true);
  const GameObject* parent = object.Parent();
  _parts.parent = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  _parts.safeArea = object.GetComponent<SafeArea>();
  _parts.fitter = object.GetComponent<ContentSizeFitter>();
  _parts.group = object.GetComponent<LayoutGroup>();
  _parts.element = object.GetComponent<LayoutElement>();
  _parts.text = object.GetComponent<Text>();
  _parts.mask = object.GetComponent<RectMask>();
  _parts.graphics = object.GetComponents<Graphic>();
  _parts.children.clear();
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    if (RectTransform* child = object.Child(i).GetComponent<RectTransform>()) _parts.children.push_back(child);
  _partsRevision = SceneRevision::Value();
  return _parts;
}

UiRect RectTransform::Rect() const {
  // An element that carries a canvas takes its size from it and ignores its own anchors, pivot and
  // size delta; the rectangle is centred on the origin.
  if (const Canvas* canvas = Parts().canvas) {
    const glm::vec2 size = canvas->Size();
    return UiRect{-0.5f * size.x, -0.5f * size.y, size.x, size.y};
  }
  return RectIn(ParentCanvasRect());
}

// With a parent 1000 wide, anchors 0 to 1, size delta -40 and pivot 0.5, the width is 960 and x is
// -480. When the anchors coincide the span is zero and the size delta is the whole size.
UiRect RectTransform::RectIn(const UiRect& parent) const {
  const float width = (_anchorMax.x - _anchorMin.x) * parent.width + _sizeDelta.x;
  const float height = (_anchorMax.y - _anchorMin.y) * parent.height + _sizeDelta.y;
  return UiRect{-_pivot.x * width, -_pivot.y * height, width, height};
}

UiRect RectTransform::CanvasRect() const {
  if (const Canvas* canvas = Parts().canvas) {
    const glm::vec2 size = canvas->Size();
    return UiRect{0.0f, 0.0f, size.x, size.y};
  }
  return CanvasRectIn(ParentCanvasRect());
}

UiRect RectTransform::CanvasRectIn(const UiRect& parent) const {
  if (const Canvas* canvas = Parts().canvas) {
    const glm::vec2 size = canvas->Size();
    return UiRect{0.0f, 0.0f, size.x, size.y};
  }
  // The local rectangle is taken from the same parent rectangle.
  const UiRect local = RectIn(parent);
  const glm::vec2 anchorLow{parent.x + _anchorMin.x * parent.width, parent.y + _anchorMin.y * parent.height};
  const glm::vec2 anchorHigh{parent.x + _anchorMax.x * parent.width, parent.y + _anchorMax.y * parent.height};
  // The pivot sits at its own fraction between the anchors, then shifts by the anchored position.
  // Continuing the example in RectIn, it lies at 500, so the left edge is 500 - 480 = 20.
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

// Inverts the size formula of RectIn: in a parent 1000 wide with anchors 0.2 to 0.7 the span is
// 500, so asking for 600 stores a size delta of 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const UiRect parent = ParentCanvasRect();
  // The axis value doubles as the vector index, so Horizontal must stay 0 and Vertical 1.
  const int i = static_cast<int>(axis);
  const float parentSize = axis == Axis::Horizontal ? parent.width : parent.height;
  const float sizeDelta = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
  UiRevision::Assign(_sizeDelta[i], sizeDelta);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  // The fields below are written directly, so one bump covers them all.
  UiRevision::Bump();
  _anchorMin = {0.0f, 0.0f};
  _anchorMax = {1.0f, 1.0f};
  _pivot = {0.5f, 0.5f};
  _sizeDelta = {-(left + right), -(bottom + top)};
  // Unequal insets shift the centre: left 10 and right 30 in a width of 1000 give size delta -40
  // and position -10, so the element spans 10 to 970.
  _anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Canvas* RectTransform::FindCanvas() const { return Parts().nearestCanvas; }

RectTransform* RectTransform::ParentRect() const { return Parts().parent; }

UiRect RectTransform::ParentCanvasRect() const {
  if (const RectTransform* parent = ParentRect()) return parent->CanvasRect();
  return UiRect{};
}

void RectTransform::SetLocalScaleOf(Transform& transform, glm::vec3 scale) {
  // An unchanged scale returns early, so effects that set the same value each frame cause no
  // redraw.
  if (transform.LocalScale() == scale) return;
  transform.SetLocalScale(scale);
  if (transform.GetGameObject().GetComponent<RectTransform>() != nullptr) UiRevision::Bump();
}

void RectTransform::Serialize(JsonArchive& archive) {
  // The archive receives the fields directly, bypassing the setters that would report a change.
  UiRevision::Bump();
  archive.Field("_anchorMin", _anchorMin);
  archive.Field("_anchorMax", _anchorMax);
  archive.Field("_pivot", _pivot);
  archive.Field("_anchoredPosition", _anchoredPosition);
  archive.Field("_sizeDelta", _sizeDelta);
}

}  // namespace Engine
