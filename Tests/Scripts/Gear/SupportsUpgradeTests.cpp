/*
 * Checks support upgrades end to end, from the upgrade manager through the purchase layers down to
 * real inventories. The Supports fixture stocks the inventory with Bucks and copies of one
 * support, defines three levels and wires the managers in order of dependence. The copies play two
 * parts, as the owned support and as the shards that pay for its upgrades, so the tests watch both
 * the level and what is left in the inventory. Upgrades are asynchronous, and Await steps the
 * world until their task completes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Gear/Installers/GearTypes.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Gear/Specifics/Attributes/UpgradeStatsModifierAttribute.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Purchases/Basics/PurchasesService.h"
#include "Purchases/Specifics/Handlers/ItemPriceHandler.h"
#include "Support/EconomyWorld.h"

using namespace Implementations;

namespace {

// Used both as the id of the support being upgraded and as the currency of its shard price, which
// is why an upgrade could eat the support itself.
constexpr const char* kGunner = "Gunner Item";

/// A level record: `soft` Bucks and `shards` copies of the gunner's item, scale `scale`.
std::shared_ptr<Gear::UpgradeData> Level(int soft, int shards, float scale) {
  auto record = std::make_shared<Gear::UpgradeData>();
  auto softPrice = std::make_shared<Gear::SoftPriceAttribute>();
  softPrice->SetValue(std::make_shared<Purchases::ItemPrice>("Bucks", soft));
  record->AddAttribute<Fundamentals::StaticsTag, Gear::SoftPriceAttribute>(nullptr, softPrice);
  auto shardsPrice = std::make_shared<Gear::ShardsPriceAttribute>();
  shardsPrice->SetValue(std::make_shared<Purchases::ItemPrice>(kGunner, shards));
  record->AddAttribute<Fundamentals::StaticsTag, Gear::ShardsPriceAttribute>(nullptr, shardsPrice);
  auto modifier = std::make_shared<Gear::UpgradeStatsModifierAttribute>();
  // The bound is set before the value, so that a scale such as 1.5 is already within range when it
  // is assigned.
  modifier->SetMaxValue(scale);
  modifier->SetValue(scale);
  record->AddAttribute<Fundamentals::StaticsTag, Gear::UpgradeStatsModifierAttribute>(nullptr, modifier);
  return record;
}

/// The gunner's three levels over the real inventories and item prices: the second costs
/// 100 Bucks and 5 shards, the third 200 Bucks and 5 shards.
struct Supports {
  Supports(int copies, int bucks) {
    Gear::RegisterGearTypes(Engine::TypeRegistry::Instance());
    world.itemsConfig->SetItemsDatas({TestSupport::MakeItemData("Bucks", Items::StorageType::Stackable),
                                      TestSupport::MakeItemData(kGunner, Items::StorageType::Stackable)});
    world.items.Construct(world.itemsConfig);
    std::vector<Inventories::ItemParameters> initial{{"Bucks", bucks}};
    // With no copies the entry is left out altogether, so the support is not owned at all, as
    // opposed to owned with an amount of zero.
    if (copies > 0) initial.push_back({kGunner, copies});
    world.inventoriesConfig->SetInitialItems({{"Main", initial}});
    world.Start();
    auto levels = std::make_shared<Gear::SupportUpgradeData>();
    // The first record is the level a support has as soon as it is owned, so it costs nothing. The
    // price of reaching a level stands in that level's own record: going from 1 to 2 costs 100
    // Bucks and 5 shards.
    levels->SetUpgradeDatas({Level(0, 0, 1.0f), Level(100, 5, 1.2f), Level(200, 5, 1.5f)});
    config->SetSupportsUpgradesData({{kGunner, levels}});
    // Wired from the bottom up: the price handler works on the inventories, the service on the
    // handler, the purchases manager on the service and the upgrade manager on that.
    prices->Construct(world.inventories);
    purchasesService.Construct({prices});
    purchases.Construct(purchasesService);
    manager.Construct(config, purchases, world.inventories);
  }
  // Steps only while the task is unfinished and gives up after 60 rounds, so a task that hangs
  // fails the expectation instead of looping forever.
  bool Await(const Engine::Task<bool>& task) {
    for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) world.Settle(1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  int Amount(const std::string& id) const { return world.inventories.GetItemAmountByDataId(id); }

  // Declared first and so destroyed last: the members below are wired to its inventories and go
  // before it does.
  TestSupport::EconomyWorld world;
  std::shared_ptr<Gear::SupportsUpgradeConfig> config = std::make_shared<Gear::SupportsUpgradeConfig>();
  std::shared_ptr<Purchases::ItemPriceHandler> prices = std::make_shared<Purchases::ItemPriceHandler>();
  Services::Purchases::PurchasesService purchasesService;
  Purchases::PurchasesManager purchases;
  Gear::SupportsUpgradeManager manager;
};

TEST(SupportsUpgradeTest, TheSupportItselfIsNeverSpentOnItsShards) {
  struct Case {
    int copies, bucks;
    bool upgraded;
    int copiesAfter, bucksAfter;
  };
  // Five shards are due, but one copy must remain. Six copies pay and leave 1, while five would
  // leave none and are refused. The third case is one Buck short and the fourth owns no support. A
  // refusal must leave both amounts untouched, so no part of the price is taken.
  for (const Case& c : {Case{6, 100, true, 1, 0}, Case{5, 100, false, 5, 100}, Case{6, 99, false, 6, 99},
                        Case{0, 1000, false, 0, 1000}}) {
    SCOPED_TRACE(std::to_string(c.copies) + " copies, " + std::to_string(c.bucks) + " Bucks");
    Supports supports(c.copies, c.bucks);
    EXPECT_EQ(supports.manager.GetUpgradeLevel(kGunner), c.copies > 0 ? 1 : 0);
    EXPECT_EQ(supports.Await(supports.manager.TryUpgrade(kGunner)), c.upgraded);
    EXPECT_EQ(supports.manager.GetUpgradeLevel(kGunner), c.upgraded ? 2 : (c.copies > 0 ? 1 : 0));
    EXPECT_EQ(supports.Amount(kGunner), c.copiesAfter);
    EXPECT_EQ(supports.Amount("Bucks"), c.bucksAfter);
  }
}

TEST(SupportsUpgradeTest, TheLastLevelIsTheTop) {
  // Enough for more than two upgrades: they take 10 copies and 100 + 200 Bucks, leaving 10 and
  // 700. The later refusal therefore comes from the top level and not from a lack of means.
  Supports supports(20, 1000);
  EXPECT_FLOAT_EQ(supports.manager.GetStatsModifier(kGunner), 1.0f);
  EXPECT_FLOAT_EQ(supports.manager.GetNextStatsModifier(kGunner), 1.2f);
  EXPECT_TRUE(supports.Await(supports.manager.TryUpgrade(kGunner)));
  EXPECT_TRUE(supports.Await(supports.manager.TryUpgrade(kGunner)));
  EXPECT_TRUE(supports.manager.IsMaxUpgrade(kGunner));
  // At the top there is no further record, so the next one is the current one and callers still
  // get valid data.
  EXPECT_EQ(supports.manager.GetNextUpgradeData(kGunner), supports.manager.GetUpgradeData(kGunner));
  EXPECT_FLOAT_EQ(supports.manager.GetStatsModifier(kGunner), 1.5f);
  EXPECT_FALSE(supports.Await(supports.manager.CanUpgrade(kGunner)));
  EXPECT_EQ(supports.Amount("Bucks"), 700);
  EXPECT_FALSE(supports.manager.IsMaxUpgrade("Unknown Item")) << "not owned";
  EXPECT_FALSE(supports.Await(supports.manager.CanUpgrade("Unknown Item")));
  // Unlike the queries above, which answer false for an unknown id, this one throws, so callers
  // must know that the support has upgrade data.
  EXPECT_THROW(supports.manager.GetMaxLevel("Unknown Item"), std::out_of_range);
}

}  // namespace
