/*
 * Loads the levels configuration from the content folder and checks the rules that the design of
 * the levels relies on. Engine and game types are registered first, because the loader is handed
 * the registry to read the file with. One pass gathers the unit types used in the waves, and a
 * second looks at the drops.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Support/ContentFolder.h"
#include "Support/TestContent.h"

using namespace Implementations;

// The shipped levels: level 1 is melee only; each drops items once it was won; every level names
// enemy kinds the units factory is expected to hold; later levels end on a boss wave.
TEST(LevelsContent, TheBasicLevelsBringInTheEnemyKindsAndABossWave) {
  TestSupport::RegisterEngineTypes();
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Bootstrap::RegisterGameTypes(registry);
  const auto config = TestSupport::LoadContent<Levels::LevelsConfig>("Configs/LevelsConfig.json", registry);
  ASSERT_TRUE(config);
  ASSERT_EQ(config->BasicsLevelsCount(), 4);
  // Works in both directions: an unknown name in a wave fails at once, and a kind that no wave
  // uses fails after the loop.
  const std::set<std::string> kinds = {"Walker", "Balloon", "Bomber", "Football", "Ranged", "Boss"};
  std::set<std::string> used;
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    const auto data = config->GetLevelData(level);
    // The parts are asserted together because the code below dereferences them, the drop config in
    // the second loop included.
    ASSERT_TRUE(data && data->EnemiesSpawnConfig() && data->DropConfig() && data->LevelLevelUpConfig());
    const auto& waves = data->EnemiesSpawnConfig()->Waves();
    ASSERT_GE(waves.size(), 3u);
    for (const auto& wave : waves)
      for (const auto& entry : wave.SpawnData()) {
        EXPECT_TRUE(kinds.contains(entry.UnitType())) << entry.UnitType();
        EXPECT_TRUE(level > 1 || entry.UnitType() == "Walker") << "level 1 is melee only";
        used.insert(entry.UnitType());
      }
    // An equality, so levels 1 and 2 must not end on a boss wave, just as 3 and 4 must.
    EXPECT_EQ(waves.back().IsBossWave(), level >= 3);
    // The table of required experience must have an entry for level 1.
    EXPECT_TRUE(data->LevelLevelUpConfig()->RequiredXp().contains(1));
  }
  EXPECT_EQ(used, kinds) << "every enemy kind appears";
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    const auto drops = config->GetLevelData(level)->DropConfig();
    EXPECT_GT(drops->DropsAmountPerLevel(), 0) << "a won level drops items when played again";
    EXPECT_GE(drops->WinsToUnlock(), 1) << "its first play drops nothing";
  }
}
