/*
 * Draws an id by running sum, counting negative weights as 0: weights 3, 0, 2 give rolls 0-2 to
 * the first id, 3-4 to the third.
 */
#include "Spawners/Basics/SpawnChances.h"

#include <algorithm>

namespace Implementations::Spawners {

int SpawnChances::Total(const Weights& weights) {
  int total = 0;
  for (const auto& [id, weight] : weights) total += std::max(weight, 0);
  return total;
}

std::string SpawnChances::Pick(const Weights& weights, int roll) {
  int sum = 0;
  for (const auto& [id, weight] : weights) {
    sum += std::max(weight, 0);
    if (sum > roll) return id;
  }
  return {};
}

}  // namespace Implementations::Spawners
