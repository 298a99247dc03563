#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// Clips everything below its element to the element's rectangle: drawing
/// (the window scissors it) and the UI raycast.
class RectMask : public Engine::Registered<RectMask, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.RectMask, Engine";
};

}  // namespace Engine
