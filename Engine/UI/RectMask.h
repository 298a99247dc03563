#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Clips everything below its element to the element's rectangle: drawing
/// (the window scissors it) and the UI raycast.
class RectMask : public Component {
 public:
  static constexpr std::string_view kTypeName = "Engine.RectMask, Engine";
  using RegisteredBases = BasesOf<RectMask, Component>;
};

}  // namespace Engine
