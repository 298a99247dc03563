#pragma once

#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Interfaces/ILinked.h"

namespace Implementations::Units {

/// A component that receives its unit's attribute container (the attributes controller, for one).
class ILinkedAttributable : public ILinked<Fundamentals::IAttributable> {};

}  // namespace Implementations::Units
