#pragma once

#include <string_view>

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// Arranges the children in a column, top to bottom.
class VerticalLayoutGroup : public Engine::Registered<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  static constexpr std::string_view kTypeName = "Engine.VerticalLayoutGroup, Engine";

  VerticalLayoutGroup() : Registered(Axis::Vertical) {}
};

}  // namespace Engine
