#pragma once

#include <cstddef>
#include <string_view>

#include "Fundamentals/Basics/AttributableAsset.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Units {

/// The authored definition of a unit: an attribute set whose `StaticsTag`
/// `IdAttribute` is the unit id. Any two definitions compare equal, so they are
/// told apart by id, never by equality.
class UnitData : public Engine::Registered<UnitData, Fundamentals::AttributableAsset> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UnitData, Game";

  bool operator==(const UnitData&) const { return true; }
  /// The hash of the class name "UnitData".
  std::size_t GetHashCode() const;
};

}  // namespace Implementations::Units
