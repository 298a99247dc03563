#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Marks the box and mesh colliders of its object as navigation geometry, with an
/// area type: walkable surfaces and the obstacles that cut them. Content: "_area"
/// (0–15, an index into the build settings' areas).
class NavigationStatic : public Component {
 public:
  static constexpr std::string_view kTypeName = "Engine.NavigationStatic, Engine";
  using RegisteredBases = BasesOf<NavigationStatic, Component>;

  int Area() const { return _area; }
  void SetArea(int area) { _area = area; }

  void Serialize(JsonArchive& archive) override;

 private:
  int _area = 0;
};

}  // namespace Engine
