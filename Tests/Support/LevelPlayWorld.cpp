#include "Support/LevelPlayWorld.h"

namespace TestSupport {

std::shared_ptr<Implementations::Levels::LevelsConfig> LevelsWithWaves(const std::vector<std::vector<int>>& counts) {
  using namespace Implementations;
  auto config = std::make_shared<Levels::LevelsConfig>();
  config->SetLevelsDatabaseKey("Levels");
  for (std::size_t level = 0; level < counts.size(); ++level) {
    auto spawn = std::make_shared<Gameplay::SpawnConfig>();
    for (int count : counts[level]) {
      Gameplay::UnitsSpawnData entry;
      entry.SetUnitType("Walker");
      entry.SetUnitCount(count);
      Gameplay::Wave wave;
      wave.MutableSpawnData().push_back(entry);
      spawn->MutableWaves().push_back(wave);
    }
    auto data = std::make_shared<Levels::LevelData>();
    data->SetEnemiesSpawnConfig(spawn);
    config->BasicsLevelsDatas()[static_cast<int>(level) + 1] = data;
  }
  return config;
}

}  // namespace TestSupport
