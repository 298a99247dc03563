#pragma once

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

/// Arranges the children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine
