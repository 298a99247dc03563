/*
 * Checks how the skill pool is filled and how weights turn into drop chances. Loading takes the
 * rows of the base table, leaves out skills that may not be offered, halves a weight for each
 * merge already made and gives each skill its share of the total in percent. Tests therefore
 * change the table, the loadout or the merges first and then load, because the results are read
 * from the loaded pool. Edge cases are repeated rows, rows without a merge chain, and totals of
 * zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "SkillsWorld.h"

using namespace SkillsTest;

namespace {

std::vector<std::string> PooledIds(const Skills::GachaManager& pool) {
  std::vector<std::string> ids;
  // Keeps the order of the pool, so comparing the result with a list also checks that order.
  for (const auto& skill : pool.GetActiveSkills()) ids.push_back(skill->Id());
  return ids;
}

TEST(GachaManagerTest, WeightsHalveWithEveryMergeAndChancesAreSharesOfTheTotal) {
  SkillsWorld world;
  world.AddSkill("Turret Rocket", 4, Kind::Turret, 100.0f);
  world.AddSkill("Turret Laser", 4, Kind::Turret, 100.0f);
  // Two merges halve 100 to 50 and then to 25, for a total of 125. The shares are 100 / 125 = 80%
  // and 25 / 125 = 20%, and the default ultimate factor of 50 percent halves them to 40 and 10.
  world.Merge("Turret Laser", 2);
  world.pool.LoadGacha();
  EXPECT_FLOAT_EQ(world.pool.GetSkillWeight("Turret Rocket"), 100.0f);
  EXPECT_FLOAT_EQ(world.pool.GetSkillWeight("Turret Laser"), 25.0f);
  EXPECT_FLOAT_EQ(world.pool.GetSkillDropChance("Turret Rocket"), 80.0f);
  EXPECT_FLOAT_EQ(world.pool.GetSkillDropChance("Turret Laser"), 20.0f);
  EXPECT_FLOAT_EQ(world.pool.GetSkillUltimateDropChance("Turret Rocket"), 40.0f);
  EXPECT_FLOAT_EQ(world.pool.GetSkillUltimateDropChance("Turret Laser"), 10.0f);
}

TEST(GachaManagerTest, ChancesAddUpToAHundredAndFollowTheDowngradeFactor) {
  SkillsWorld world;
  world.AddSkill("Turret Rocket", 5, Kind::Turret, 80.0f);
  // The last argument is the ultimate factor in percent: 20 makes the ultimate chance a fifth of
  // the normal one.
  world.AddSkill("Ability Mines", 5, Kind::Ability, 37.0f, 20);
  world.AddSkill("Ability Barbell", 5, Kind::Ability, 512.5f);
  // Three merges take the weight from 80 over 40 and 20 to 10.
  world.Merge("Turret Rocket", 3);
  world.Merge("Ability Mines", 1);
  world.pool.LoadGacha();
  EXPECT_FLOAT_EQ(world.pool.GetSkillWeight("Turret Rocket"), 10.0f);
  float total = 0.0f;
  for (const auto& skill : world.pool.GetActiveSkills()) total += skill->DropChance();
  // The tolerance is wider than in the single comparisons because each share is rounded before the
  // sum.
  EXPECT_NEAR(total, 100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(world.pool.GetSkillUltimateDropChance("Ability Mines"),
                  world.pool.GetSkillDropChance("Ability Mines") * 0.2f);
}

TEST(GachaManagerTest, ThePoolKeepsOneRecordPerOfferableSkill) {
  SkillsWorld world;
  world.AddSkill("Weapon Pistol", 3, Kind::Weapon);  // the row of the default line
  world.AddSkill("Weapon Rifle", 3, Kind::Weapon);
  world.AddSkill("Turret Rocket", 3, Kind::Turret);
  world.AddSkill("Support Medic", 3, Kind::Support);
  world.AddSkill("Ability Mines", 3, Kind::Ability);
  world.AddSkill("Ability Barbell", 3, Kind::Ability);
  // These rows go straight into the table and not through AddSkill, which is how a repeated id and
  // an id without a chain get in.
  world.gacha->GachaBaseTable().push_back({.Id = "Turret Rocket", .Weight = 5.0f});  // repeated row
  world.gacha->GachaBaseTable().push_back({.Id = "Turret Ghost", .Weight = 5.0f});   // no chain
  // Wave 0 keeps the barbell out of the pool altogether. An exclusion until wave 3 does not: the
  // mines are still pooled, and the draw is what holds them back.
  world.SetExcludes({{"Ability Barbell", 0}, {"Ability Mines", 3}});
  struct Case {
    const char* name;
    // Without a main weapon the pistol line is pooled; with the rifle chosen, the rifle takes its
    // place. One weapon line is pooled in either case.
    std::optional<std::string> mainWeapon;
    bool ownsMedic;
    std::vector<std::string> pooled;
  };
  const Case cases[] = {
      {"default weapon, medic not owned", std::nullopt, false, {"Weapon Pistol", "Turret Rocket", "Ability Mines"}},
      {"rifle, medic owned", "Weapon Rifle", true, {"Weapon Rifle", "Turret Rocket", "Support Medic", "Ability Mines"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.loadout->mainWeapon = c.mainWeapon;
    // The world is shared by both cases, so ownership is reset here, and each load has to replace
    // the records of the one before.
    world.loadout->ownedSupports.clear();
    if (c.ownsMedic) world.loadout->ownedSupports.insert("Support Medic unit");
    Engine::LogCapture log;
    world.pool.LoadGacha();
    EXPECT_EQ(PooledIds(world.pool), c.pooled);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"Turret Ghost\", which has no merge chain"));
    // The repeated row does not change the first row's weight.
    EXPECT_FLOAT_EQ(world.pool.GetSkillWeight("Turret Rocket"), 100.0f);
  }
}

TEST(GachaManagerTest, IdsWithoutATableRowTakeTheDefaultWeights) {
  Skills::GachaConfig config;
  config.GachaBaseTable().push_back({.Id = "Turret Rocket", .Weight = 7.0f, .UltimateDropK = 30});
  EXPECT_FLOAT_EQ(config.GetBasicSkillWeight("Turret Rocket"), 7.0f);
  EXPECT_FLOAT_EQ(config.GetBasicUltimateWeight("Turret Rocket"), 30.0f);
  // Without a row the basic weight is 1000 and the ultimate factor 50, so an unlisted id does not
  // count as zero.
  EXPECT_FLOAT_EQ(config.GetBasicSkillWeight("Ability Mines"), 1000.0f);
  EXPECT_FLOAT_EQ(config.GetBasicUltimateWeight("Ability Mines"), 50.0f);
}

TEST(GachaManagerTest, APoolWithoutPositiveWeightHasZeroChancesNotNaN) {
  SkillsWorld world;
  world.pool.LoadGacha();  // empty base table
  EXPECT_TRUE(world.pool.GetActiveSkills().empty());
  world.AddSkill("Turret Rocket", 3, Kind::Turret, 100.0f);
  world.AddSkill("Ability Mines", 3, Kind::Ability, 100.0f);
  world.gacha->SetSkillWeight("Turret Rocket", 0.0f);
  world.gacha->SetSkillWeight("Ability Mines", 0.0f);
  world.pool.LoadGacha();
  // Skills with zero weight stay in the pool; only their chances become zero.
  ASSERT_EQ(world.pool.GetActiveSkills().size(), 2u);
  for (const auto& skill : world.pool.GetActiveSkills()) {
    // Dividing by a total of zero would give NaN, which equals nothing, so this comparison catches
    // it as well.
    EXPECT_EQ(skill->DropChance(), 0.0f) << skill->Id();
    EXPECT_EQ(skill->UltimateDropChance(), 0.0f) << skill->Id();
  }
}

TEST(GachaManagerTest, ASetAsideSkillLeavesTheShares) {
  SkillsWorld world;
  world.AddSkill("Turret Rocket", 3, Kind::Turret, 100.0f);
  world.AddSkill("Ability Mines", 3, Kind::Ability, 300.0f);
  world.pool.LoadGacha();
  world.pool.RemoveFirsLevelSkill("Ability Mines");
  EXPECT_EQ(PooledIds(world.pool), std::vector<std::string>{"Turret Rocket"});
  ASSERT_EQ(world.pool.GetTemporaryUnusedSkills().size(), 1u);
  // With the mines in the pool the rocket's share was 100 / 400 = 25%. Setting them aside has to
  // recompute the shares without another load.
  EXPECT_FLOAT_EQ(world.pool.GetSkillDropChance("Turret Rocket"), 100.0f);
}

}  // namespace
