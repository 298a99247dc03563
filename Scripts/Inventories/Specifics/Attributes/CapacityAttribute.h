#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Inventories {

/// The capacity of an `Inventory` component: the total amount it holds stays below it
/// (a capacity of 10 admits totals up to 9).
class CapacityAttribute
    : public Fundamentals::Cloneable<CapacityAttribute, Fundamentals::IntAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Inventories.CapacityAttribute, Game";
};

}  // namespace Implementations::Inventories
