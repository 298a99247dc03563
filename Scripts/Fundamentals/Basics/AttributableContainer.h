#pragma once

#include "Fundamentals/Basics/Attributable.h"

namespace Implementations::Fundamentals {

/// The free attribute bag; base of the attack record.
class AttributableContainer : public Attributable {
 public:
  AttributableContainer() = default;
};

}  // namespace Implementations::Fundamentals
