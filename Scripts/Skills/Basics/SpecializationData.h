#pragma once

#include <cstddef>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/AttributableAsset.h"

namespace Implementations::Skills {

/// The definition of a weapon specialization skill: under `StatusesTag` an optional
/// `ImposedStatusesAttribute`, the statuses put on the player's ranged weapon when the
/// specialization is first picked in a run. Any two compare equal.
class SpecializationData : public Fundamentals::AttributableAsset {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.SpecializationData, Game";
  using RegisteredBases = Engine::BasesOf<SpecializationData, Fundamentals::AttributableAsset>;

  bool operator==(const SpecializationData&) const { return true; }
  /// The hash of the class name "SpecializationData".
  std::size_t GetHashCode() const;
};

}  // namespace Implementations::Skills
