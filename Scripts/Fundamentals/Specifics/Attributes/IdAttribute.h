#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Fundamentals/Specifics/Attributes/StringAttribute.h"

namespace Implementations::Fundamentals {

/// The string id of a data asset; an owned item carries the id of the data it was made from. Lookups by id compare it ordinally.
class IdAttribute : public Cloneable<IdAttribute, StringAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IdAttribute, Game";

  IdAttribute() = default;
  /// Holds the text at once, without events.
  explicit IdAttribute(std::string value) { _value = std::move(value); }
};

}  // namespace Implementations::Fundamentals
