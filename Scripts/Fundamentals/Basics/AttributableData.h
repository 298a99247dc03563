#pragma once

#include "Fundamentals/Basics/Attributable.h"

namespace Implementations::Fundamentals {

/// A plain container declared as a data object (it already is one through `IAttributable`).
class AttributableData : public Attributable {
 protected:
  AttributableData() = default;
};

}  // namespace Implementations::Fundamentals
