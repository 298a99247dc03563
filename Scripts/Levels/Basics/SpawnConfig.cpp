/*
 * Totals a level's enemies on demand from its nested waves and entries, and stores the wave list
 * as a single archive field.
 */
#include "Levels/Basics/SpawnConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

int SpawnConfig::EnemiesAmount() const {
  int amount = 0;
  for (const Wave& wave : _waves) {
    for (const UnitsSpawnData& entry : wave.SpawnData()) amount += entry.UnitCount();
  }
  return amount;
}

void SpawnConfig::Serialize(Engine::JsonArchive& archive) { archive.Field("_waves", _waves); }

}  // namespace Implementations::Gameplay
