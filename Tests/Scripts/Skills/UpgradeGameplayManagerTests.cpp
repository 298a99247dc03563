/*
 * Checks the merge store through SkillsWorld: what a reset holds, how merges move a key along its
 * chain, and how failed payments, unmerged keys and bad stored ids are answered. The fixture
 * records both the store's OnMerged notices and the MergeCardEvent, so a test can compare the
 * store's state with what it announced and what it charged.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Events/Specifics/GameEvents.h"
#include "SkillsWorld.h"

using namespace SkillsTest;

namespace {

// GoogleTest makes a new fixture for each test, so merges, payments and recorded notices do not
// carry over from one test to the next.
class UpgradeGameplayManagerTest : public testing::Test {
 protected:
  UpgradeGameplayManagerTest() {
    world.AddSkill("Turret Rocket", 3, Kind::Turret);
    world.AddSkill("Ability Mines", 2, Kind::Ability);
    world.store.OnMerged.Subscribe([this](const std::string& key) { merged.push_back(key); });
    world.events.Subscribe<Events::MergeCardEvent>(std::function<void(Events::MergeCardEvent&)>(
        [this](Events::MergeCardEvent& e) { cards.push_back(e.MergeLevel); }));
  }

  SkillsWorld world;
  // Merge keys in the order OnMerged reported them.
  std::vector<std::string> merged;
  // The level carried by each card event, in order: 1, 2, 3 for three merges of one key.
  std::vector<int> cards;
};

TEST_F(UpgradeGameplayManagerTest, ResetHoldsTheMainWeaponLineFirstThenTheStartingUpgrades) {
  world.upgrades->SetChain("Weapon Rifle", MakeChain("Weapon Rifle", 2, Kind::Weapon));
  // A starting upgrade names a level id, so a line can begin above its first level; here it begins
  // at the last of two.
  world.upgrades->AddStartingUpgrade("Ability Mines", "Ability Mines 2");
  struct Case {
    std::optional<std::string> equipped;
    std::vector<std::string> held;
  };
  // With no main weapon in the loadout, the reset falls back to the default weapon's line. Both
  // cases use one world, so the second also shows that the pistol line from the first is dropped.
  for (const Case& c : {Case{std::nullopt, {"Weapon Pistol 1", "Ability Mines 2"}},
                        Case{"Weapon Rifle", {"Weapon Rifle 1", "Ability Mines 2"}}}) {
    SCOPED_TRACE(c.equipped.value_or("no main weapon"));
    world.loadout->mainWeapon = c.equipped;
    world.Merge("Turret Rocket", 1);  // a merge of the previous run, gone after the reset
    world.store.ResetMerges();
    std::vector<std::string> held;
    for (const auto& level : world.store.GetCurrentUpgradeDatas()) held.push_back(level->Id());
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(world.store.GetMergeLevel("Turret Rocket"), 0);
  }
}

// An equipped weapon without a chain is not replaced by the default one: after the reset only the
// starting upgrade is held.
TEST_F(UpgradeGameplayManagerTest, ResetWithAnUnconfiguredMainWeaponLineSkipsItWithAnError) {
  world.loadout->mainWeapon = "Weapon Unknown";
  world.upgrades->AddStartingUpgrade("Ability Mines", "Ability Mines 1");
  Engine::LogCapture log;
  world.store.ResetMerges();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Weapon Unknown\" has no merge chain"));
  EXPECT_EQ(world.store.GetSavedMergesKeys(), std::vector<std::string>{"Ability Mines"});
}

TEST_F(UpgradeGameplayManagerTest, MergesWalkTheChainToItsUltimateLevel) {
  struct Step {
    int level;
    bool preUltimate;
    bool max;
    const char* next;  // id of the next level, "" for none
  };
  // Indexed by the number of merges done. The chain has three levels, so level 2 is the one before
  // the ultimate, and level 3 is the maximum with nothing after it.
  const Step steps[] = {{0, false, false, "Turret Rocket 1"},
                        {1, false, false, "Turret Rocket 2"},
                        {2, true, false, "Turret Rocket 3"},
                        {3, false, true, ""}};
  // The first pass merges nothing and checks the untouched key.
  for (int merges = 0; merges < 4; ++merges) {
    SCOPED_TRACE(merges);
    if (merges > 0) world.Merge("Turret Rocket", 1);
    const Step& s = steps[merges];
    EXPECT_EQ(world.store.GetMergeLevel("Turret Rocket"), s.level);
    EXPECT_EQ(world.store.CheckPreUltimateMergeLevel("Turret Rocket"), s.preUltimate);
    EXPECT_EQ(world.store.CheckMaxMergeLevel("Turret Rocket"), s.max);
    const auto next = world.store.GetNextMergeData("Turret Rocket");
    EXPECT_EQ(next ? next->Id() : "", s.next);
  }
  // The fourth attempt has no level left to reach. The lists below still hold three entries, so a
  // refused merge is neither announced nor paid for.
  EXPECT_FALSE(world.store.TryMerge("Turret Rocket"));
  EXPECT_EQ(merged, (std::vector<std::string>{"Turret Rocket", "Turret Rocket", "Turret Rocket"}));
  EXPECT_EQ(cards, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(world.store.GetMaxMergeLevel("Turret Rocket"), 3);
  EXPECT_EQ(world.purchases->paid, (std::vector<std::string>{"Turret Rocket 1", "Turret Rocket 2", "Turret Rocket 3"}));
}

TEST_F(UpgradeGameplayManagerTest, AMergeWhosePaymentFailsRecordsNothing) {
  world.Merge("Turret Rocket", 1);
  // The fake refuses this level in CanPurchase and TryPurchase alike, so the result does not
  // depend on which of them the store asks.
  world.purchases->unaffordable = {"Turret Rocket 2"};
  // Drops the notices of the first, successful merge. The payments are not cleared, which is why
  // level 1 is still listed at the end.
  merged.clear();
  cards.clear();
  EXPECT_FALSE(world.store.TryMerge("Turret Rocket"));
  EXPECT_EQ(world.store.GetMergeLevel("Turret Rocket"), 1);
  EXPECT_TRUE(merged.empty());
  EXPECT_TRUE(cards.empty());
  EXPECT_EQ(world.purchases->paid, std::vector<std::string>{"Turret Rocket 1"});
}

TEST_F(UpgradeGameplayManagerTest, KeysOutsideTheStoreAnswerLevelZero) {
  EXPECT_EQ(world.store.GetMergeLevel("Ability Mines"), 0);
  // For a key that was not merged yet, the flag decides between null and the first level of its
  // chain.
  EXPECT_EQ(world.store.GetCurrentMergeData("Ability Mines", false), nullptr);
  ASSERT_NE(world.store.GetCurrentMergeData("Ability Mines", true), nullptr);
  EXPECT_EQ(world.store.GetCurrentMergeData("Ability Mines", true)->Id(), "Ability Mines 1");
  EXPECT_FALSE(world.store.CheckMaxMergeLevel("Ability Mines"));
  EXPECT_FALSE(world.store.CheckPreUltimateMergeLevel("Ability Mines"));
  // A key without a chain can never be merged.
  EXPECT_EQ(world.store.GetNextMergeData("Turret Laser"), nullptr);
  EXPECT_FALSE(world.store.TryMerge("Turret Laser"));
  EXPECT_TRUE(merged.empty());
}

// The chain ends at level 2, so the stored id "Ability Mines 9" matches nothing. Initialize runs
// outside the try block: it has to accept the id, and the error has to come from the later lookup.
TEST_F(UpgradeGameplayManagerTest, AStoredIdMissingFromItsChainIsReportedByKey) {
  world.upgrades->AddStartingUpgrade("Ability Mines", "Ability Mines 9");
  world.store.Initialize();
  try {
    world.store.GetMergeLevel("Ability Mines");
    // Without this line a lookup that returned normally would let the test pass.
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Could not find [Ability Mines] merge level!");
  }
}

}  // namespace
