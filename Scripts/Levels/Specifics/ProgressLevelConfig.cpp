/*
 * Answers seed lookups by level and moves the save key and both seed tables through one archive
 * routine.
 */
#include "Levels/Specifics/ProgressLevelConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

namespace {
// Uses find because operator[] would need a mutable table and add an entry for each unknown level.
int ValueOr0(const std::map<int, int>& table, int level) {
  auto found = table.find(level);
  return found == table.end() ? 0 : found->second;
}
}  // namespace

int ProgressLevelConfig::GetWavesCounts(int level) const { return ValueOr0(_basicLevelsWaves, level); }
int ProgressLevelConfig::GetKillsCounts(int level) const { return ValueOr0(_basicLevelsKills, level); }

void ProgressLevelConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_levelProgressKey", _levelProgressKey);
  archive.Field("_basicLevelsWaves", _basicLevelsWaves);
  archive.Field("_basicLevelsKills", _basicLevelsKills);
  // Tested after the fields are filled, and only when reading, so writing a config with an empty
  // key does not fail.
  if (archive.IsReading() && _levelProgressKey.empty())
    archive.Fail("expected \"_levelProgressKey\" to name the save key of the progress records");
}

}  // namespace Implementations::Levels
