#pragma once

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

/// Arranges the children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

}  // namespace Engine
