#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/BurnAttribute.h"

namespace Implementations::Status {

/// A burn from the molotov; drives its damage over time.
class MolotovBurnAttribute : public Fundamentals::Cloneable<MolotovBurnAttribute, BurnAttribute> {};

}  // namespace Implementations::Status
