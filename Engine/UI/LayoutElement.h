#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/UI/UiRevision.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/UiRect.h"

namespace Engine {

/// Overrides the sizes layout reads from an element, in canvas units; a
/// negative value leaves that size to the element's content. An element that
/// ignores layout is not arranged by its parent's group. Content:
/// "_minWidth", "_minHeight", "_preferredWidth", "_preferredHeight",
/// "_flexibleWidth", "_flexibleHeight", "_ignoreLayout".
class LayoutElement : public Engine::Registered<LayoutElement, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.LayoutElement, Engine";

  float MinSize(Axis axis) const { return axis == Axis::Horizontal ? _minWidth : _minHeight; }
  float PreferredSize(Axis axis) const { return axis == Axis::Horizontal ? _preferredWidth : _preferredHeight; }
  float FlexibleSize(Axis axis) const { return axis == Axis::Horizontal ? _flexibleWidth : _flexibleHeight; }
  void SetMinWidth(float width) { UiRevision::Assign(_minWidth, width); }
  void SetMinHeight(float height) { UiRevision::Assign(_minHeight, height); }
  void SetPreferredWidth(float width) { UiRevision::Assign(_preferredWidth, width); }
  void SetPreferredHeight(float height) { UiRevision::Assign(_preferredHeight, height); }
  void SetFlexibleWidth(float width) { UiRevision::Assign(_flexibleWidth, width); }
  void SetFlexibleHeight(float height) { UiRevision::Assign(_flexibleHeight, height); }
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { UiRevision::Assign(_ignoreLayout, ignore); }

  void Serialize(JsonArchive& archive) override;

 private:
  float _minWidth = -1.0f;
  float _minHeight = -1.0f;
  float _preferredWidth = -1.0f;
  float _preferredHeight = -1.0f;
  float _flexibleWidth = -1.0f;
  float _flexibleHeight = -1.0f;
  bool _ignoreLayout = false;
};

}  // namespace Engine
