/*
 * Chooses distinct spawn indices for item drops: evenly spaced ones, all shifted by one seeded
 * offset, with collisions moved to the next free index.
 */
#include "Spawners/Basics/DropTargets.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace Implementations::Spawners {

std::vector<int> DropTargets::Generate(int totalEnemies, int totalDrops, int excludeLastN, std::uint32_t seed) {
  const int n = totalEnemies - excludeLastN;
  const int m = std::max(n, 0);
  if (m < totalDrops) {
    Engine::Log::Warning(
        "Drop amount cannot be greater than maximum number of enemies: {} drops for {} enemies "
        "outside the last {}; {} drops are used",
        totalDrops, m, excludeLastN, m);
    totalDrops = m;
  }
  std::vector<int> taken;
  if (totalDrops <= 0) return taken;
  // Dividing by one more than the drops leaves a gap after the last one: 20 enemies and 3 drops
  // give a spacing of 5 and bases 0, 5 and 10.
  const float spacing = static_cast<float>(m) / static_cast<float>(totalDrops + 1);
  const float bound = spacing / 2.5f;
  Engine::RandomGenerator generator(seed);
  const int jitter = generator.Range(-static_cast<int>(std::floor(bound)), static_cast<int>(std::ceil(bound)));
  for (int i = 0; i < totalDrops; ++i) {
    int t = static_cast<int>(std::floor(spacing * static_cast<float>(i))) + jitter;
    // The shift can push an index below 0: a jitter of -1 turns those bases into 0, 4 and 9.
    t = std::clamp(t, 0, m - 1);
    // m >= totalDrops, so a free index is always found among the first m.
    while (std::find(taken.begin(), taken.end(), t) != taken.end()) t = (t + 1) % m;
    taken.push_back(t);
  }
  return taken;
}

}  // namespace Implementations::Spawners
