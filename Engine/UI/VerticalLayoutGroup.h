#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

/// Arranges the children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view kTypeName = "Engine.VerticalLayoutGroup, Engine";
  using RegisteredBases = BasesOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>;

  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine
