#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/UiRect.h"

namespace Engine {

class Canvas;
class ContentSizeFitter;
class Graphic;
class RectMask;
class LayoutElement;
class LayoutGroup;
class SafeArea;
class Text;

/// The rectangle of a UI element, relative to the rectangle of its parent
/// element (the canvas at the root). Anchors are fractions of the parent
/// rectangle (min = max pins a point, min < max stretches); the pivot is a
/// fraction of the element's own rectangle; the anchored position is the
/// pivot's offset from the anchor point, and the size delta is the size beyond
/// the anchors' span, both in canvas units. Content: "_anchorMin", "_anchorMax",
/// "_pivot", "_anchoredPosition", "_sizeDelta".
class RectTransform : public Engine::Registered<RectTransform, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.RectTransform, Engine";

  glm::vec2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(glm::vec2 anchor) { UiRevision::Assign(_anchorMin, anchor); }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(glm::vec2 anchor) { UiRevision::Assign(_anchorMax, anchor); }
  glm::vec2 Pivot() const { return _pivot; }
  void SetPivot(glm::vec2 pivot) { UiRevision::Assign(_pivot, pivot); }
  /// The pivot's offset from the anchor point, in canvas units.
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 position) { UiRevision::Assign(_anchoredPosition, position); }
  /// The size beyond the span of the anchors, in canvas units.
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(glm::vec2 size) { UiRevision::Assign(_sizeDelta, size); }

  /// The element's rectangle around its pivot (x and y are the offsets of the
  /// bottom-left corner from the pivot), in canvas units.
  UiRect Rect() const;
  /// The element's rectangle in the space of its canvas (origin at the
  /// canvas's bottom-left corner), in canvas units. A canvas's own element
  /// covers the whole canvas.
  UiRect CanvasRect() const;
  /// The same, given the parent's canvas rectangle (a walk down the tree has it already).
  UiRect CanvasRectIn(const UiRect& parentCanvasRect) const;
  /// The element's rectangle on the screen, in pixels from the bottom-left.
  UiRect ScreenRect() const;
  /// Width or height in canvas units.
  float Size(Axis axis) const;
  /// Resizes along one axis to `size` canvas units, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Sets anchors, pivot, position and size at once to stretch over the parent
  /// with the given insets (canvas units).
  void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

  /// Sets the local scale of `transform`; when that changes the scale of a UI element (an
  /// object with a rectangle), counts a UI change so its canvas is drawn again at the new
  /// size. Scale effects on UI go through here; the layout itself ignores scales.
  static void SetLocalScaleOf(Transform& transform, glm::vec3 scale);

  /// The canvas this element belongs to (nearest on itself or an ancestor), or null.
  Canvas* FindCanvas() const;
  /// The rectangle element of the parent object, or null at the root.
  RectTransform* ParentRect() const;

  /// The components beside and around this element that the layout reads. They
  /// are looked up again only after the scene tree changed (`SceneRevision`:
  /// components added or destroyed, parents, sibling order), so a layout pass
  /// over an unchanged tree finds them without searching; whether each is
  /// enabled is for the caller to ask.
  struct LayoutParts {
    Canvas* canvas = nullptr;        ///< on this object
    Canvas* nearestCanvas = nullptr; ///< on this object or the nearest ancestor
    RectTransform* parent = nullptr;
    SafeArea* safeArea = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    Text* text = nullptr;
    RectMask* mask = nullptr;
    std::vector<Graphic*> graphics;        ///< on this object, in component order
    std::vector<RectTransform*> children;  ///< of the child objects that have one, in order
  };
  const LayoutParts& Parts() const;

  void Serialize(JsonArchive& archive) override;

 private:
  /// The parent's rectangle in canvas space; the canvas's own area at a canvas root.
  UiRect ParentCanvasRect() const;
  /// The rectangle around the pivot inside a parent rectangle (canvas space).
  UiRect RectIn(const UiRect& parent) const;

  glm::vec2 _anchorMin{0.5f, 0.5f};
  glm::vec2 _anchorMax{0.5f, 0.5f};
  glm::vec2 _pivot{0.5f, 0.5f};
  glm::vec2 _anchoredPosition{0.0f, 0.0f};
  glm::vec2 _sizeDelta{100.0f, 100.0f};
  mutable LayoutParts _parts;
  mutable std::uint64_t _partsRevision = ~std::uint64_t{0};
};

}  // namespace Engine
