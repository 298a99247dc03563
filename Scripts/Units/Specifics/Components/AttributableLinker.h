#pragma once

#include "Fundamentals/Basics/IAttributable.h"
#include "Units/Basics/ILinkedAttributable.h"
#include "Units/Specifics/Components/Linker.h"

namespace Implementations::Units {

/// Hands the unit's attribute container to components such as the attributes controller.
class AttributableLinker : public Linker<ILinkedAttributable, Fundamentals::IAttributable> {};

}  // namespace Implementations::Units
