/*
 * Loads the shipped upgrade and gacha configurations and checks that they fit together. Each skill
 * in the draw table must have a first merge level with a unit type, and a reset followed by a load
 * must give a pool without warnings or errors.
 */
#include <gtest/gtest.h>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "SkillsWorld.h"
#include "Support/TestContent.h"

using namespace SkillsTest;

namespace {

TEST(SkillsContentTest, TheShippedChainsAndDrawTableMakeAFullPool) {
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(registry);
  Bootstrap::RegisterGameTypes(registry);
  auto upgrades =
      TestSupport::LoadContent<Skills::GameplayUpgradeConfig>("Configs/GameplayUpgradeConfig.json", registry);
  auto gacha = TestSupport::LoadContent<Skills::GachaConfig>("Configs/GachaConfig.json", registry);
  // Stops here on a failed load, since the lines below dereference both pointers.
  ASSERT_TRUE(upgrades && gacha);
  ASSERT_TRUE(upgrades->ContainsKey(Skills::kDefaultWeaponSkillKey));

  SkillsWorld world;
  // The store gets the shipped chains first; the pool is then built on that same store.
  world.store.Construct(upgrades, world.events, {}, {});
  world.pool.Construct(Engine::Named<"gachaConfig", std::shared_ptr<Skills::GachaConfig>>(gacha), world.store,
                       world.levels, {world.loadout});
  for (const auto& id : gacha->GetBasicSkillsIds()) {
    const auto first = world.store.GetFirstMergeData(id);
    ASSERT_NE(first, nullptr) << id;
    EXPECT_NE(first->UnitType(), nullptr) << id;
  }
  // Capturing starts after the wiring, so the count covers just the reset and the load.
  Engine::LogCapture log;
  world.store.ResetMerges();
  world.pool.LoadGacha();
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_EQ(world.store.GetSavedMergesKeys(), std::vector<std::string>{"Weapon Pistol"});
  float total = 0.0f;
  for (const auto& skill : world.pool.GetActiveSkills()) total += skill->DropChance();
  // Drop chances are percentages of the whole pool; the tolerance absorbs float rounding in the
  // sum.
  EXPECT_NEAR(total, 100.0f, 1e-3f);
  EXPECT_GE(world.pool.GetActiveSkills().size(), 4u) << "enough skills for the draw to mix";
}

}  // namespace
