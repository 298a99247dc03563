#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// Keeps its element inside the screen's safe area: the layout pass anchors it
/// to the safe area's fraction of the screen (its parent should cover the screen).
class SafeArea : public Engine::Registered<SafeArea, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.SafeArea, Engine";

  /// Sets the element's anchors to the safe area now.
  void Apply();
};

}  // namespace Engine
