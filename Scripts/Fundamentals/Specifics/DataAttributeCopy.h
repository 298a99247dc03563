#pragma once

#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Fundamentals {

/// Copies a definition's attributes onto an instance (a unit from its unit data, a
/// device from its item): under every tag but the statics and dynamics, a held
/// attribute of the same class takes the definition's values (no add event) and a
/// missing one is added as a copy (with its add event).
void CopyDataAttributes(const IAttributable& data, IAttributable& target);

}  // namespace Implementations::Fundamentals
