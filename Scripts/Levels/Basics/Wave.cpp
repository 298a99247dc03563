/*
 * Maps a wave to its archive fields, handing over its entries as one field, and checks the wave's
 * own numbers after a read.
 */
#include "Levels/Basics/Wave.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

void Wave::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_healthModifier", _healthModifier);
  archive.Field("_damageModifier", _damageModifier);
  archive.Field("_isBossWave", _isBossWave);
  archive.Field("_spawnData", _spawnData);
  archive.Field("_postSpawnDelay", _postSpawnDelay);
  if (!archive.IsReading()) return;
  // Written as a negated `>=` so that NaN fails as well; 0 is accepted.
  if (!(_healthModifier >= 0.0f)) archive.Fail("expected \"_healthModifier\" of 0 or more");
  if (!(_damageModifier >= 0.0f)) archive.Fail("expected \"_damageModifier\" of 0 or more");
  if (!(_postSpawnDelay >= 0.0f)) archive.Fail("expected \"_postSpawnDelay\" of 0 seconds or more");
}

}  // namespace Implementations::Gameplay
