#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/BoolAttribute.h"

namespace Implementations::Offers {

/// Whether an offer was executed (saved as "_value").
class ExecutionAttribute : public Fundamentals::Cloneable<ExecutionAttribute, Fundamentals::BoolAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Offers.ExecutionAttribute, Game";

  ExecutionAttribute() = default;
  explicit ExecutionAttribute(bool value) { _value = value; }
};

}  // namespace Implementations::Offers
