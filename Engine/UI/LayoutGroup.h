#pragma once

#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/UiRect.h"

namespace Engine {

class RectTransform;

/// The base of the groups that arrange the children of their element: padding
/// (left, right, top, bottom, canvas units) and where the children sit when
/// they do not fill the space. Children that are inactive or ignore layout are
/// left alone. The layout pass calls `SetLayout` once per axis, horizontal first.
/// Content: "_padding", "_childAlignment".
class LayoutGroup : public Engine::Registered<LayoutGroup, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.LayoutGroup, Engine";

  /// Left, right, top, bottom in canvas units.
  glm::vec4 Padding() const { return _padding; }
  void SetPadding(glm::vec4 leftRightTopBottom) { UiRevision::Assign(_padding, leftRightTopBottom); }
  UiAlignment ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(UiAlignment alignment) { UiRevision::Assign(_childAlignment, alignment); }

  /// The size the group needs for its children along `axis`, padding included.
  virtual float PreferredSize(Axis axis) const = 0;
  /// Sizes and places the children along `axis`.
  virtual void SetLayout(Axis axis) = 0;

  /// The children the group arranges, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;

  void Serialize(JsonArchive& archive) override;

 protected:
  /// Padding before and after the content along `axis` (left and right, or top and bottom).
  float PaddingBefore(Axis axis) const { return axis == Axis::Horizontal ? _padding.x : _padding.z; }
  float PaddingAfter(Axis axis) const { return axis == Axis::Horizontal ? _padding.y : _padding.w; }
  /// Places `child` at `offset` from the group's left (or top) edge with `size` along `axis`.
  static void PlaceChild(RectTransform& child, Axis axis, float offset, float size);

 private:
  glm::vec4 _padding{0.0f};
  UiAlignment _childAlignment = UiAlignment::UpperLeft;
};

}  // namespace Engine
