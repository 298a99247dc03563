#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/BurnAttribute.h"

namespace Implementations::Status {

/// A burn from the fire gun; drives its damage over time.
class FireGunBurnAttribute : public Fundamentals::Cloneable<FireGunBurnAttribute, BurnAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.FireGunBurnAttribute, Game";
};

}  // namespace Implementations::Status
