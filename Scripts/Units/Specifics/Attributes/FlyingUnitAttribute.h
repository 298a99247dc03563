/*
 * A marker that adds no data of its own: what counts is whether a unit has it.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Units {

/// Marks a flying unit.
class FlyingUnitAttribute : public Fundamentals::AbstractAttribute<FlyingUnitAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.FlyingUnitAttribute, Game";
};

}  // namespace Implementations::Units
