#pragma once

#include <cstdint>
#include <vector>

namespace Implementations::Spawners {

/// Which enemies of a level carry an item drop, by spawn index over the whole wave list.
class DropTargets {
 public:
  /// Spreads `totalDrops` indices over the first `totalEnemies - excludeLastN` enemies,
  /// the first near index 0, each jittered by up to 0.4 of the spacing; the generator is
  /// made from `seed`. More drops than those enemies are cut down to their number,
  /// with a warning, so the level still plays.
  static std::vector<int> Generate(int totalEnemies, int totalDrops, int excludeLastN, std::uint32_t seed);
};

}  // namespace Implementations::Spawners
