#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Keeps its element inside the screen's safe area: the layout pass anchors it
/// to the safe area's fraction of the screen (its parent should cover the screen).
class SafeArea : public Component {
 public:
  static constexpr std::string_view kTypeName = "Engine.SafeArea, Engine";
  using RegisteredBases = BasesOf<SafeArea, Component>;

  /// Sets the element's anchors to the safe area now.
  void Apply();
};

}  // namespace Engine
