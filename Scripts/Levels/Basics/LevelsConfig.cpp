#include "Levels/Basics/LevelsConfig.h"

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
}

}  // namespace Implementations::Levels
