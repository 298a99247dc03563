#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Implementations::Spawners {

/// The endless mode's weighted choice of unit kinds, in authored order.
class SpawnChances {
 public:
  using Weights = std::vector<std::pair<std::string, int>>;

  /// The sum of the weights above 0.
  static int Total(const Weights& weights);
  /// The first id whose running sum of weights exceeds `roll` (from 0 to `Total` - 1); "" when none does.
  static std::string Pick(const Weights& weights, int roll);
};

}  // namespace Implementations::Spawners
