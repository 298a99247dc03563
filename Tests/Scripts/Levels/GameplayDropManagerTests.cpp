/*
 * Drives GameplayDropManager against real level, progress and database managers, with fake storage
 * and a fake receiver of rewards. A drop takes an item from the current level's table, offers it
 * to the services and records it when accepted; once the table is used up, scrolls follow. The
 * fixture selects level 3 and wires the managers, but leaves drops.Initialize to the tests, so
 * that a test can first change the table or plant a saved record. Drop then runs enough frames for
 * the grant and the delayed write.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/FrameLoop.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/IDropServices.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Support/FakeStorage.h"
#include "Support/LevelPlayWorld.h"

using namespace Implementations;
using Rewards::ItemReward;

namespace {

// The file the manager's record ends up in; ".unreadable" is added to this name for a record put
// aside.
constexpr const char* kSaved = "GameplayDrop.database";

/// Grants (or refuses) every reward and owns a fixed table of items.
class FakeDropServices : public Levels::IDropServices {
 public:
  // Read at each call, so a test can switch between refusal and acceptance midway.
  bool refuses = false;
  std::vector<ItemReward> granted;
  std::map<std::string, int> owned;

  Engine::Task<bool> TryReceive(const ItemReward& reward) override {
    if (!refuses) granted.push_back(reward);
    co_return !refuses;
  }
  int GetItemAmountByDataId(const std::string& itemId) const override {
    // An item without an entry counts as 0 owned, which would make it the least owned, so the loop
    // drop test lists four scrolls.
    auto found = owned.find(itemId);
    return found == owned.end() ? 0 : found->second;
  }
};

class GameplayDropManagerTest : public testing::Test {
 protected:
  GameplayDropManagerTest() {
    // A fixed seed makes any random choice within a group repeat from run to run.
    Engine::Random::InitState(7);
    auto levelsConfig = TestSupport::LevelsWithWaves({{10}, {10}, {10}});
    drop = std::make_shared<Levels::GameplayDropConfig>();
    // Three drops per play, no wins needed, then two groups: r1 and r2 first, r3 after them.
    drop->Set(3, 0, {{r1, r2}, {r3}});
    levelsConfig->BasicsLevelsDatas()[3]->SetDropConfig(drop);
    auto progressConfig = std::make_shared<Levels::ProgressLevelConfig>();
    progressConfig->SetLevelProgressKey("LevelProgress");
    auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
    databaseConfig->SetProvidingDelaySeconds(0.5);
    database.Construct(databaseConfig, storage, "test");
    levels.Construct(levelsConfig, database);
    levels.Initialize();
    // The table was set on level 3, so that level has to be current before a drop is asked for.
    levels.SelectLevel(3);
    progress.Construct(levels, database, progressConfig, gameplay, events);
    progress.Initialize();
    drops.Construct(levels, database, progress, std::make_shared<Levels::GameplayLoopDropConfig>());
    drops.SetDropServices(&services);
  }

  /// Drops one reward, lets the grant and the queued write land, and returns the grant.
  std::optional<ItemReward> Drop() {
    Engine::Task<std::optional<ItemReward>> task = drops.DropItemReward();
    // Result needs a completed task, and the saved file changes only after the 0.5 s providing
    // delay, so both are waited for here.
    loop.RunVirtualFrames(60);
    return task.Result();
  }

  ItemReward r1{"Rusty Helmet", 1}, r2{"Gold", 50}, r3{"Old Boots", 1};
  // The config already holds this same object, so a test that calls Set on it changes the table of
  // level 3.
  std::shared_ptr<Levels::GameplayDropConfig> drop;
  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  Levels::ProgressLevelManager progress;
  FakeDropServices services;
  // Declared last and so destroyed first, while the services and managers it was given still
  // exist.
  Levels::GameplayDropManager drops;
};

}  // namespace

TEST_F(GameplayDropManagerTest, TheTableDropsGroupAfterGroupThenTheLeastOwnedScrollUnrecorded) {
  drops.Initialize();
  const std::optional<ItemReward> first = Drop(), second = Drop(), third = Drop();
  ASSERT_TRUE(first && second && third);
  // Compared as a set, because the order inside a group is left open; r3 must still come third, as
  // its group is the second.
  EXPECT_EQ((std::set<std::string>{first->ItemId(), second->ItemId()}),
            (std::set<std::string>{"Rusty Helmet", "Gold"}));
  EXPECT_EQ(*third, r3);

  services.owned = {{"Armor Scroll", 3}, {"Weapon Scroll", 3}, {"Bag Scroll", 5}, {"Hat Scroll", 9}};
  const std::string before = storage.files[kSaved];
  EXPECT_EQ(Drop(), ItemReward("Armor Scroll", 16)) << "10 + 2 x level 3; the earlier of equal amounts";
  services.owned["Armor Scroll"] = 4;
  // With Armor Scroll raised to 4, Weapon Scroll at 3 is alone the least owned.
  EXPECT_EQ(Drop(), ItemReward("Weapon Scroll", 16));
  EXPECT_EQ(storage.files[kSaved], before) << "loop drops are not recorded";
  // Three rewards from the table and two scrolls.
  EXPECT_EQ(services.granted.size(), 5u);

  // The record reads back: the table stays exhausted after a restart.
  drops.Initialize();
  // Weapon Scroll is still the least owned at 3; had the record been lost, an item of the table
  // would come instead.
  EXPECT_EQ(Drop()->ItemId(), "Weapon Scroll");
}

TEST_F(GameplayDropManagerTest, TheRecordAfterTheFirstDropHoldsTheLevelWithOneReceivedList) {
  // A single item leaves no choice to chance, so the saved text can be compared character by
  // character.
  drop->Set(3, 0, {{r3}});
  drops.Initialize();
  Drop();
  EXPECT_EQ(
      storage.files[kSaved],
      R"({"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[Implementations.Rewards.ItemReward, Game]], System.Private.CoreLib]], System.Private.CoreLib]], System.Private.CoreLib",)"
      R"("3":{"$type":"System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[Implementations.Rewards.ItemReward, Game]], System.Private.CoreLib]], System.Private.CoreLib","$values":[)"
      R"({"$type":"System.Collections.Generic.List`1[[Implementations.Rewards.ItemReward, Game]], System.Private.CoreLib","$values":[)"
      R"({"$type":"Implementations.Rewards.ItemReward, Game","_itemId":"Old Boots","_amount":1}]}]}})");
}

TEST_F(GameplayDropManagerTest, ARefusedGrantKeepsTheDropTable) {
  // The same reward twice in one group: received items have to be matched by count, not by mere
  // presence.
  drop->Set(3, 0, {{r1, r1}});
  drops.Initialize();
  services.refuses = true;
  EXPECT_EQ(Drop(), std::nullopt);
  EXPECT_FALSE(storage.files.contains(kSaved)) << "nothing recorded";
  // Either form of "nothing received" passes: no entry at all, or an entry for level 3 with an
  // empty first group. The order matters, since at(3) would throw on an empty map.
  EXPECT_TRUE(drops.ReceivedItemsGroups().empty() || drops.ReceivedItemsGroups().at(3)[0].empty());

  services.refuses = false;
  EXPECT_EQ(Drop(), r1);
  EXPECT_EQ(Drop(), r1) << "a reward held twice drops twice";
  // Both copies of r1 are used up, so the loop drop follows.
  EXPECT_EQ(Drop()->ItemId(), "Armor Scroll");
}

TEST_F(GameplayDropManagerTest, AnUnsoundRecordIsKeptAsideAndNothingCountsAsReceived) {
  // Among these are broken JSON, bare arrays where the accepted record below has "$values"
  // objects, a level key that is no number, and a negative amount.
  const std::vector<std::string> unsound = {
      "[[",
      R"({"3":[[{"_itemId":"Gold","_amount":50}]]})",
      R"({"x":{"$values":[]}})",
      R"({"3":{"$values":[{"$values":[{"_itemId":"","_amount":1}]}]}})",
      R"({"3":{"$values":[{"$values":[{"_itemId":"Gold","_amount":-2}]}]}})",
  };
  for (const std::string& text : unsound) {
    SCOPED_TRACE(text);
    // Also removes the copy put aside by the previous case, which could otherwise hide a failure.
    storage.files.clear();
    storage.files[kSaved] = text;
    drops.Initialize();
    EXPECT_EQ(storage.files[std::string(kSaved) + ".unreadable"], text);
    EXPECT_FALSE(storage.files.contains(kSaved));
    EXPECT_TRUE(drops.ReceivedItemsGroups().empty());
  }
  storage.files[kSaved] =
      R"({"$type":"any","3":{"$type":"any","$values":[{"$values":[{"$type":"any","_itemId":"Gold","_amount":50}]}]}})";
  drops.Initialize();
  // Gold is r2, so r1 is all that remains of the first group and the result does not depend on
  // chance.
  EXPECT_EQ(Drop(), r1) << "a sound record counts Gold as received";
}

TEST_F(GameplayDropManagerTest, ALevelDropsNothingUntilItsWinsToUnlock) {
  drop->Set(3, 2, {{r1}});
  drops.Initialize();
  // Indexed by the number of wins: the table unlocks at 2, so 0 and 1 give nothing and 2 gives the
  // full 3.
  const std::vector<int> expected = {0, 0, 3};
  for (int wins = 0; wins < 3; ++wins) {
    // Written straight into the progress record, so no run has to be played.
    progress.GetProgressData(3).WinsAmount = wins;
    EXPECT_EQ(drops.GetDropsAmountAtCurrentLevel(), expected[static_cast<std::size_t>(wins)]) << wins << " wins";
  }
  EXPECT_EQ(drops.GetDropsAmountAtLevel(1), 0) << "a level without drops";
}
