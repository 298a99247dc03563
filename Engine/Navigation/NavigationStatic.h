#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// Marks the box and mesh colliders of its object as navigation geometry, with an
/// area type: walkable surfaces and the obstacles that cut them. Content: "_area"
/// (0–15, an index into the build settings' areas).
class NavigationStatic : public Engine::Registered<NavigationStatic, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.NavigationStatic, Engine";

  int Area() const { return _area; }
  void SetArea(int area) { _area = area; }

  void Serialize(JsonArchive& archive) override;

 private:
  int _area = 0;
};

}  // namespace Engine
