#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Fundamentals/Specifics/Attributes/Detail/StringKind.h"

namespace Implementations::Units {

/// The id of the unit definition an instance was last spawned from. A set of the
/// id already held raises nothing unless it is empty; `SetInstance` sets through
/// `SetValue`. Saves "_value".
class UnitAttribute : public Fundamentals::Detail::StringKind<UnitAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UnitAttribute, Game";

  UnitAttribute() = default;
  /// Holds the id at once, without events.
  explicit UnitAttribute(std::string value) { _value = std::move(value); }
};

}  // namespace Implementations::Units
