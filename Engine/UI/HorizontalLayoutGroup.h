#pragma once

#include <string_view>

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// Arranges the children in a row, left to right.
class HorizontalLayoutGroup : public Engine::Registered<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  static constexpr std::string_view kTypeName = "Engine.HorizontalLayoutGroup, Engine";

  HorizontalLayoutGroup() : Registered(Axis::Horizontal) {}
};

}  // namespace Engine
