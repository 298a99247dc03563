#pragma once

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/BurnAttribute.h"

namespace Implementations::Status {

/// A burn from the fire gun; drives its damage over time.
class FireGunBurnAttribute : public Fundamentals::Cloneable<FireGunBurnAttribute, BurnAttribute> {};

}  // namespace Implementations::Status
