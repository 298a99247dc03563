#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"
#include "Status/Specifics/Attributes/BurnAttribute.h"

namespace Implementations::Status {

/// A burn from the molotov; drives its damage over time.
class MolotovBurnAttribute : public Fundamentals::Cloneable<MolotovBurnAttribute, BurnAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.MolotovBurnAttribute, Game";
};

}  // namespace Implementations::Status
