/*
 * Names the archive members of a level and of its draw exclusions, with the same code for reading
 * and writing. Neither method checks the values itself.
 */
#include "Levels/Basics/LevelData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

void GachaExclude::Serialize(Engine::JsonArchive& archive) {
  archive.Field("Id", Id);
  archive.Field("untilWave", untilWave);
}

// The picture key, the restricted-ultimates flag and the exclusions have no setter, so they get
// their values here.
void LevelData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_name", _name);
  archive.Field("_loadingData", _loadingData);
  archive.Field("_enemiesSpawnConfig", _enemiesSpawnConfig);
  archive.Field("_levelLevelUpConfig", _levelLevelUpConfig);
  archive.Field("_gameplayDropConfig", _gameplayDropConfig);
  archive.Field("_bgImage", _bgImage);
  archive.Field("_isGachaRestrictedUltimatesLogic", _isGachaRestrictedUltimatesLogic);
  archive.Field("_gachaExcludes", _gachaExcludes);
}

}  // namespace Implementations::Levels
