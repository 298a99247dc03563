/*
 * Runs an inventories manager inside a small economy world and checks what it holds, what it
 * announces and what it writes to storage. The fixture tests set the initial items first and start
 * the world afterwards, so that the start can seed from them. Settle then lets pending work finish
 * before storage is inspected. The later tests read the saved record back through a second
 * manager, put a capacity on a single inventory, and start over records that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Specifics/Components/Inventory.h"
#include "Support/EconomyWorld.h"

using namespace Implementations;
using Inventories::ItemParameters;

namespace {

class InventoriesManagerTest : public testing::Test {
 protected:
  // The config has to be filled before Start, which does the seeding. "Main" is the inventory that
  // manager calls without an inventory id work on.
  void StartWith(std::vector<ItemParameters> initial) {
    world.inventoriesConfig->SetInitialItems({{"Main", std::move(initial)}});
    world.Start();
  }
  // Counts entries and ignores amounts, which tells two pistols held as two pieces from one entry
  // of amount 2.
  int Entries(const std::string& dataId) const {
    int count = 0;
    for (const auto& item : world.inventories.GetItems()) count += item->DataId() == dataId ? 1 : 0;
    return count;
  }

  TestSupport::EconomyWorld world;
};

TEST_F(InventoriesManagerTest, TheFirstStartSeedsTheTableAndWritesOnce) {
  // One seed per case: a stack, a non-stackable kind split into pieces, a stack of 0 that is still
  // created, an unregistered kind and a negative amount, both dropped. That leaves 1 + 2 + 1 = 4
  // entries.
  StartWith({{"Bucks", 100}, {"Pistol", 2}, {"Weapon Scroll", 0}, {"Unknown", 5}, {"Rifle", -1}});
  world.Settle();
  EXPECT_EQ(world.inventories.GetItemAmountByDataId("Bucks"), 100);
  EXPECT_EQ(Entries("Pistol"), 2);
  // Two pistols are held, yet the answer is 1: the amount by data id is that of one entry, not the
  // sum over the kind.
  EXPECT_EQ(world.inventories.GetItemAmountByDataId("Pistol"), 1);
  EXPECT_TRUE(world.inventories.ContainsItemByDataId("Weapon Scroll"));
  EXPECT_EQ(Entries("Unknown") + Entries("Rifle"), 0);
  EXPECT_EQ(world.inventories.GetItems().size(), 4u);
  // The whole seeding ends in a single write, not one for each item.
  EXPECT_EQ(world.storage.WritesOf(TestSupport::EconomyWorld::kInventoriesFile).size(), 1u);
}

TEST_F(InventoriesManagerTest, StacksMergeNonStackablesGoAtZeroAndRefusalsChangeNothing) {
  StartWith({{"Bucks", 100}, {"Pistol", 1}});
  // Taken before the add, because the merge has to keep the id of the entry that was already
  // there.
  const std::string stackId = world.inventories.GetItemByDataId("Bucks")->UniqueId();
  std::vector<std::tuple<std::string, std::string, int>> added;
  world.inventories.OnItemAdded.Subscribe([&](const std::string& inv, const std::string& uid, int amount) {
    added.emplace_back(inv, uid, amount);
  });
  auto fifty = std::make_shared<Items::Item>("Bucks", 50);
  EXPECT_TRUE(world.inventories.AddItem(fifty));
  EXPECT_EQ(world.inventories.GetItemAmount(stackId), 150);
  EXPECT_FALSE(world.inventories.ContainsItem(fifty->UniqueId())) << "the added object is not stored";
  ASSERT_EQ(added.size(), 1u);
  // The event names the unique id of the object passed in, although that object was merged and
  // cannot be looked up by it. The amount is the 50 added, not the new total of 150.
  EXPECT_EQ(added[0], std::make_tuple(std::string("Main"), fifty->UniqueId(), 50));

  EXPECT_TRUE(world.inventories.RemoveItem(stackId, 150));
  EXPECT_TRUE(world.inventories.ContainsItem(stackId)) << "a stack stays at 0";
  const std::string pistolId = world.inventories.GetItemByDataId("Pistol")->UniqueId();
  EXPECT_TRUE(world.inventories.RemoveItem(pistolId, 1));
  EXPECT_FALSE(world.inventories.ContainsItem(pistolId)) << "the last piece goes";

  // These calls run against the stack just emptied to 0, so removing 5 is already too much. The
  // stack is checked again after each call, which catches a refusal that still changed the amount.
  const struct {
    const char* what;
    std::function<bool()> call;
  } refusals[] = {
      {"more than held", [&] { return world.inventories.RemoveItem(stackId, 5); }},
      {"a negative removal", [&] { return world.inventories.RemoveItem(stackId, -5); }},
      {"a negative add", [&] { return world.inventories.AddItem("Bucks", -5); }},
      {"an unregistered kind", [&] { return world.inventories.AddItem("Unknown", 5); }},
      {"an empty unique id", [&] { return world.inventories.ContainsItem("", 0); }},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    EXPECT_FALSE(refusal.call());
    EXPECT_EQ(world.inventories.GetItemAmount(stackId), 0);
  }
  // Still the one event from the merge: the refused adds raised none.
  EXPECT_EQ(added.size(), 1u);
}

TEST_F(InventoriesManagerTest, TheRecordReadsBackWithLevelsAndUniqueIds) {
  StartWith({{"Bucks", 7}, {"Pistol", 1}});
  auto pistol = world.inventories.GetItemByDataId("Pistol");
  // The level is changed directly on the item and not through the manager, so the items are handed
  // to the database explicitly before settling.
  pistol->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>()->SetValue(4);
  world.inventories.ProvideItemsToDatabase();
  world.Settle();

  // The second manager shares the config, item registry and database with the first. Seeding from
  // that config would give a new pistol with another unique id, so finding the old id at level 4
  // proves that the record was read.
  Inventories::InventoriesManager second;
  second.Construct(world.inventoriesConfig, world.items, world.database);
  second.Initialize();
  auto back = second.GetItem(pistol->UniqueId());
  ASSERT_TRUE(back);
  EXPECT_EQ((back->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>()->Value()), 4);
  EXPECT_EQ(second.GetItemAmountByDataId("Bucks"), 7);
  EXPECT_EQ(second.SerializeRecord(), world.inventories.SerializeRecord());
}

TEST_F(InventoriesManagerTest, AnInventoryWithACapacityRefusesWhatWouldReachIt) {
  StartWith({});
  Inventories::Inventory bag;
  bag.SetId("Bag");
  EXPECT_FALSE(bag.AddItem("Bucks", 1)) << "nothing without a manager";
  EXPECT_TRUE(bag.GetItems().empty());
  bag.Construct(world.inventories);
  auto capacity = std::make_shared<Inventories::CapacityAttribute>();
  // The limit in force is the value 10. The maximum of 100 only bounds what that value may be set
  // to.
  capacity->SetMaxValue(100);
  capacity->SetValue(10);
  bag.SetCapacity(capacity);

  EXPECT_TRUE(bag.AddItem("Bucks", 9));
  // 9 + 1 = 10 would reach the capacity, and reaching it already counts as full.
  EXPECT_FALSE(bag.AddItem("Bucks", 1)) << "a capacity of 10 admits totals up to 9";
  EXPECT_EQ(world.inventories.GetItemAmountByDataId("Bag", "Bucks"), 9);
  EXPECT_EQ(world.inventories.GetItemAmountByDataId("Bucks"), 0) << "the default inventory is another one";

  const std::string uid = world.inventories.GetItemByDataId("Bag", "Bucks")->UniqueId();
  EXPECT_FALSE(bag.RemoveItem(uid, 10));
  // 9 - 4 leaves 5, so the following add of 4 comes to 9 again and still fits below 10.
  EXPECT_TRUE(bag.RemoveItem(uid, 4));
  EXPECT_TRUE(bag.AddItem(std::make_shared<Items::Item>("Bucks", 4)));
  EXPECT_FALSE(bag.AddItem(std::make_shared<Items::Item>("Bucks", 0))) << "an empty item adds nothing";
  // The old unique id now answers for 9, so the added item went into the existing entry.
  EXPECT_TRUE(bag.ContainsItem(uid, 9));
  EXPECT_FALSE(bag.ContainsItem(""));
}

TEST(InventoriesRecordTest, AnUnusableRecordIsKeptAsideAndTheNextAddDoesNotWipeIt) {
  // Three ways to fail: text that breaks off, a list where an object of items is expected, and
  // well-formed JSON that names an unknown attribute class.
  const std::vector<std::string> unusable = {
      "{\"Main\": ",
      R"({"Main": []})",
      R"({"Main": {"x": {"$type": "Implementations.Items.Item, Game", "_attributes": {"$type": "l", "$values": [)"
      R"({"Key": {"$type": "Implementations.Fundamentals.StaticsTag, Game"}, "Value": {"$type": "l", "$values": [)"
      R"({"$type": "Engine.Scene.Unknown, Game", "_value": "Bucks"}]}}]}}}})",
  };
  for (const std::string& text : unusable) {
    SCOPED_TRACE(text);
    TestSupport::EconomyWorld fresh;
    // The text must be in storage before Start, so that the start finds a record and does not
    // treat this as a first run.
    fresh.storage.files[TestSupport::EconomyWorld::kInventoriesFile] = text;
    fresh.inventoriesConfig->SetInitialItems({{"Main", {{"Bucks", 100}}}});
    fresh.Start();
    EXPECT_TRUE(fresh.inventories.GetItems().empty()) << "not seeded over a record that exists";
    // The add gives the manager something new to save, which could replace the old file. The
    // original text must then still exist, unchanged, under the ".unreadable" name.
    fresh.inventories.AddItem("Bucks", 5);
    fresh.Settle();
    EXPECT_EQ(fresh.storage.files[std::string(TestSupport::EconomyWorld::kInventoriesFile) + ".unreadable"], text);
  }
}

}  // namespace
