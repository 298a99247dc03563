#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

/// Arranges the children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view kTypeName = "Engine.HorizontalLayoutGroup, Engine";
  using RegisteredBases = BasesOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>;

  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

}  // namespace Engine
