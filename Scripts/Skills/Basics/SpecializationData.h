#pragma once

#include <cstddef>
#include <string_view>

#include "Fundamentals/Basics/AttributableAsset.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Skills {

/// The definition of a weapon specialization skill: under `StatusesTag` an optional
/// `ImposedStatusesAttribute`, the statuses put on the player's ranged weapon when the
/// specialization is first picked in a run. Any two compare equal.
class SpecializationData : public Engine::Registered<SpecializationData, Fundamentals::AttributableAsset> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.SpecializationData, Game";

  bool operator==(const SpecializationData&) const { return true; }
  /// The hash of the class name "SpecializationData".
  std::size_t GetHashCode() const;
};

}  // namespace Implementations::Skills
