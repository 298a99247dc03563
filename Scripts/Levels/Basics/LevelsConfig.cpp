#include "Levels/Basics/LevelsConfig.h"

#include <string>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

std::shared_ptr<LevelData> LevelsConfig::GetLevelData(int id) const {
  if (auto basic = _basicsLevelsDatas.find(id); basic != _basicsLevelsDatas.end()) return basic->second;
  // An empty basic table covers no number, so every level is a loop level.
  const int highestBasic = _basicsLevelsDatas.empty() ? 0 : _basicsLevelsDatas.rbegin()->first;
  if (highestBasic >= id) return nullptr;
  const int loops = LoopsLevelsCount();
  const int loopIndex = loops == 0 ? id - highestBasic : ((id - highestBasic - 1) % loops) + 1;
  auto loop = _loopsLevelsDatas.find(loopIndex);
  return loop == _loopsLevelsDatas.end() ? nullptr : loop->second;
}

void LevelsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_levelsDatabaseKey", _levelsDatabaseKey);
  archive.Field("_basicsLevelsDatas", _basicsLevelsDatas);
  archive.Field("_loopsLevelsDatas", _loopsLevelsDatas);
  if (!archive.IsReading()) return;
  // The levels record is stored under this key: without one no progress could be kept.
  if (_levelsDatabaseKey.empty())
    archive.Fail("expected \"_levelsDatabaseKey\": the non-empty name of the levels record, found " +
                 std::string(archive.Has("_levelsDatabaseKey") ? "an empty string" : "no member"));
  // A level number that has no level is left out of the table; a null entry is a mistake.
  const std::pair<const char*, const std::map<int, std::shared_ptr<LevelData>>*> tables[] = {
      {"_basicsLevelsDatas", &_basicsLevelsDatas}, {"_loopsLevelsDatas", &_loopsLevelsDatas}};
  for (const auto& [member, table] : tables)
    for (const auto& [number, level] : *table)
      if (!level)
        archive.Fail("expected a level at \"" + std::string(member) + "\" key " + std::to_string(number) +
                     ", found null");
}

}  // namespace Implementations::Levels
