/*
 * Checks selling duplicate equipment, sorting it, and the texts shown for item stats. Shop builds
 * an economy world with equipment of known stats, and connects the sell and sort services to it
 * through query callbacks that read plain maps. A sale passes its refunds to PayingRewards, which
 * adds them to the same inventories, so the tests can compare payments, events and remaining
 * items. The maps and the refusal switch are read when a service asks, so a test may set them
 * after the Shop is built but before it calls the service.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "InventoryUI/Basics/SellDuplicatesService.h"
#include "InventoryUI/Basics/SortingItemsService.h"
#include "InventoryUI/Specifics/ItemStatTexts.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"
#include "Rewards/Basics/IRewardsService.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Support/EconomyWorld.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using ItemPtr = std::shared_ptr<Items::Item>;

namespace {

// Keeps the order of the items, so comparing the result checks the order as well as the contents.
std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->DataId());
  return ids;
}

// The stat sits in a damage-per-second attribute inside the player stats for each kind, armor,
// hats and bags included, so that kinds differ only by their type marker, rarity and number.
// Rarity is common unless given.
template <class Kind, class Rarity = Items::CommonRarityAttribute>
std::shared_ptr<Items::ItemData> Equipment(const std::string& id, float stat) {
  auto data = TestSupport::MakeItemData(id, Items::StorageType::NonStackable);
  data->AddAttribute<Fundamentals::StaticsTag, Kind>();
  data->AddAttribute<Fundamentals::StaticsTag, Rarity>();
  auto value = std::make_shared<Equipments::DamagePerSecondAttribute>();
  value->SetValue(stat);
  data->AddAttribute<Equipments::CharacteristicsTag, Equipments::PlayerStatsAttribute>(nullptr, value);
  return data;
}

// Pays "Bucks" and scrolls into the default inventory, or refuses everything.
class PayingRewards : public Services::Rewards::IRewardsService {
 public:
  explicit PayingRewards(Inventories::InventoriesManager& inventories) : _inventories(inventories) {}
  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(
      const std::shared_ptr<Services::Rewards::IReward>&) override {
    return nullptr;
  }
  Engine::Task<bool> CanReceive(std::shared_ptr<Services::Rewards::IReward>) override { co_return !refuse; }
  // Only item rewards can be paid; anything else is refused like a switched-off service. The grant
  // is noted before the add, and the add's own result becomes the answer.
  Engine::Task<bool> TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    auto item = std::dynamic_pointer_cast<Rewards::ItemReward>(reward);
    if (refuse || !item) co_return false;
    grants.push_back(item->ItemId() + " " + std::to_string(item->Amount()));
    co_return _inventories.AddItem(item->ItemId(), item->Amount());
  }
  // Read at each call, so a test can switch to refusing after the Shop has been built.
  bool refuse = false;
  std::vector<std::string> grants;

 private:
  Inventories::InventoriesManager& _inventories;
};

// The economy world with equipment kinds of known base stats, owning the given items and
// with the first entry of each id in `equipped` equipped.
struct Shop {
  // The order matters: kinds and initial items are configured first, Start then seeds the
  // inventory, and only after that can the equipped items be looked up. The number in each
  // equipment name is its base stat.
  Shop(const std::vector<std::string>& owned, const std::vector<std::string>& equipped) {
    world.itemsConfig->SetItemsDatas({
        TestSupport::MakeItemData("Bucks", Items::StorageType::Stackable),
        TestSupport::MakeItemData("Weapon Scroll", Items::StorageType::Stackable),
        TestSupport::MakeItemData("Armor Scroll", Items::StorageType::Stackable),
        Equipment<Items::PistolTypeAttribute>("Pistol 10", 10),
        Equipment<Items::PistolTypeAttribute>("Pistol 20", 20),
        Equipment<Items::RifleTypeAttribute, Items::RareRarityAttribute>("Rifle 15", 15),
        Equipment<Items::RifleTypeAttribute>("Rifle 5", 5),
        Equipment<Items::ArmorTypeAttribute>("Armor 5", 5),
        Equipment<Items::ArmorTypeAttribute>("Armor 10", 10),
        Equipment<Items::ArmorTypeAttribute, Items::RareRarityAttribute>("Armor 20", 20),
        Equipment<Items::HatTypeAttribute, Items::EpicRarityAttribute>("Hat 3", 3),
        Equipment<Items::BagTypeAttribute>("Bag 2", 2),
    });
    // The registry must know these kinds before Start, because seeding drops items of an
    // unregistered kind.
    world.items.Construct(world.itemsConfig);
    // Bucks and Weapon Scroll begin as empty stacks. Each owned id adds one piece, so an id listed
    // twice gives two separate items with the same data id.
    std::vector<Inventories::ItemParameters> initial{{"Bucks", 0}, {"Weapon Scroll", 0}};
    for (const auto& id : owned) initial.push_back({id, 1});
    world.inventoriesConfig->SetInitialItems({{"Main", initial}});
    world.Start();
    // These are the very objects the inventory holds, so the services see the same items as
    // equipped and as owned.
    for (const auto& id : equipped) equippedItems.push_back(world.inventories.GetItemByDataId(id));
    // The callbacks capture this and look into the maps when called, so a Shop must stay where it
    // was built. An id missing from a map reads as 0.
    InventoryUI::EquipmentQueries queries{
        .equippedItems = [this] { return equippedItems; },
        .upgradedStat = [this](const Items::Item& item) { return upgradedStats[item.DataId()]; },
        .totalSoftCost = [this](const Items::Item& item) { return softCosts[item.DataId()]; },
        .totalScrollCosts = [this](const Items::Item& item) -> std::shared_ptr<Rewards::ItemReward> {
          // An item without scroll costs still yields a reward, of amount 0, and not a null
          // pointer.
          const int amount = scrollCosts[item.DataId()];
          return std::make_shared<Rewards::ItemReward>("Weapon Scroll", amount);
        }};
    sell.Construct(world.items, rewards, world.inventories, nullptr, nullptr);
    sell.BindEquipment(queries);
    sort.Construct(world.items, nullptr);
    sort.BindEquipment(queries);
  }

  // Filters by the equipment marker, which leaves out Bucks and scrolls.
  std::vector<ItemPtr> Owned() const { return world.inventories.GetItems<Items::EquipmentTypeAttribute>(); }

  // Declared before the rewards and the services, because the rewards keep a reference to its
  // inventories. Members are destroyed in reverse order, so the world goes last.
  TestSupport::EconomyWorld world;
  PayingRewards rewards{world.inventories};
  InventoryUI::SellDuplicatesService sell;
  InventoryUI::SortingItemsService sort;
  std::map<std::string, float> upgradedStats;
  std::map<std::string, int> softCosts, scrollCosts;
  std::vector<ItemPtr> equippedItems;
};

TEST(InventoryServices, TheSaleSparesOneItemPerKindThatNothingEquippedBeats) {
  // With Armor 10 equipped, Armor 20 is stronger and spared, Armor 5 is sold, and an equal Armor
  // 10 is sold too. Weapons differ: with Pistol 10 equipped even Pistol 20 is sold, while Rifle 5
  // is spared although its stat is lower, because it is another weapon kind. In the last case Hat
  // 3 is kept, as no hat is equipped.
  const struct {
    const char* what;
    std::vector<std::string> owned, equipped, sold;
  } cases[] = {
      {"only the equipped items", {"Pistol 10", "Armor 10"}, {"Pistol 10", "Armor 10"}, {}},
      {"a stronger armor is spared, a weaker sold", {"Armor 10", "Armor 20", "Armor 5"}, {"Armor 10"}, {"Armor 5"}},
      {"an equal armor is sold", {"Armor 10", "Armor 10"}, {"Armor 10"}, {"Armor 10"}},
      {"the equipped weapon's kind spares nothing; another weapon kind is spared",
       {"Pistol 10", "Pistol 20", "Rifle 5"}, {"Pistol 10"}, {"Pistol 20"}},
      {"with no rifle equipped the stronger rifle is spared", {"Rifle 5", "Rifle 15"}, {}, {"Rifle 5"}},
      {"sold strongest first", {"Armor 20", "Armor 5", "Armor 10", "Hat 3"}, {"Armor 20"}, {"Armor 10", "Armor 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shop shop(c.owned, c.equipped);
    EXPECT_EQ(Ids(shop.sell.GetItemsToSell()), c.sold);
    EXPECT_EQ(shop.sell.CanSellItems(), !c.sold.empty());
  }
}

TEST(InventoryServices, SellingRefundsUpgradesAndAHundredPerItemAndMergesTheScrolls) {
  // Two pieces share the id "Pistol 10". One is equipped and stays, the other is sold.
  Shop shop({"Pistol 10", "Pistol 20", "Pistol 10", "Armor 5"}, {"Pistol 10", "Armor 5"});
  // Pistol 20 refunds 250 + 100 = 350 Bucks and 3 scrolls; the spare Pistol 10 refunds 0 + 100 =
  // 100 Bucks and 4 scrolls.
  shop.softCosts = {{"Pistol 20", 250}};
  shop.scrollCosts = {{"Pistol 20", 3}, {"Pistol 10", 4}};
  std::vector<int> totals;
  std::vector<std::vector<std::string>> scrollLists;
  shop.sell.OnGetRewardValue.Subscribe([&](int total) { totals.push_back(total); });
  shop.sell.OnScrollInstantiated.Subscribe([&](const std::vector<std::shared_ptr<Rewards::ItemReward>>& scrolls) {
    std::vector<std::string> listed;
    for (const auto& s : scrolls) listed.push_back(s->ItemId() + " " + std::to_string(s->Amount()));
    scrollLists.push_back(listed);
  });
  auto sale = shop.sell.SellItems();
  // Called before Settle, while the first sale is still under way. Had it paid as well, the grants
  // and totals below would be doubled.
  auto again = shop.sell.SellItems();  // a second press while the first sale runs pays nothing
  shop.world.Settle(2);
  ASSERT_TRUE(sale.IsSucceeded());
  // Payment goes item by item, Bucks before scrolls and the stronger pistol first. The events
  // instead report sums: 350 + 100 = 450 Bucks, and 3 + 4 = 7 scrolls as one entry.
  EXPECT_EQ(shop.rewards.grants, (std::vector<std::string>{"Bucks 350", "Weapon Scroll 3", "Bucks 100", "Weapon Scroll 4"}));
  EXPECT_EQ(totals, std::vector<int>{450});
  EXPECT_EQ(scrollLists, (std::vector<std::vector<std::string>>{{"Weapon Scroll 7"}}));
  EXPECT_EQ(shop.world.inventories.GetItemAmountByDataId("Bucks"), 450);
  EXPECT_EQ(Ids(shop.Owned()), (std::vector<std::string>{"Pistol 10", "Armor 5"}));
  EXPECT_FALSE(shop.sell.CanSellItems());
  shop.sell.SellItems().Forget();
  shop.world.Settle(2);
  EXPECT_EQ(totals.size(), 1u) << "nothing to sell raises nothing";
}

TEST(InventoryServices, ARefusedRefundKeepsTheItem) {
  Shop shop({"Armor 10", "Armor 5"}, {"Armor 10"});
  shop.rewards.refuse = true;
  std::vector<int> totals;
  shop.sell.OnGetRewardValue.Subscribe([&](int total) { totals.push_back(total); });
  shop.sell.SellItems().Forget();
  shop.world.Settle(2);
  EXPECT_EQ(Ids(shop.Owned()), (std::vector<std::string>{"Armor 10", "Armor 5"}));
  // A sale that pays nothing still raises its event, with a total of 0. That differs from having
  // nothing to sell, which raises no event.
  EXPECT_EQ(totals, std::vector<int>{0});
}

TEST(InventoryServices, SortingByQualityAndByClass) {
  Shop shop({"Bag 2", "Armor 5", "Pistol 10", "Hat 3", "Rifle 15", "Armor 20", "Pistol 20", "Armor 10"}, {});
  // The upgraded stats reverse the base order of the pistols, 30 against 25, and tie both armors
  // at 7. The other items read 0.
  shop.upgradedStats = {{"Pistol 10", 30}, {"Pistol 20", 25}, {"Armor 5", 7}, {"Armor 10", 7}};
  const std::vector<ItemPtr> owned = shop.Owned();
  EXPECT_EQ(Ids(shop.sort.SortByQuality(owned)), (std::vector<std::string>{"Hat 3", "Rifle 15", "Armor 20", "Pistol 10",
                                                                     "Pistol 20", "Armor 5", "Armor 10", "Bag 2"}))
      << "epic first, kinds within a rarity, upgraded stat within a kind, full ties in input order";
  // Here class comes before rarity: the epic Hat 3 follows the common armors. Within the armors
  // rarity still leads, so the rare Armor 20 is first although its upgraded stat is 0.
  EXPECT_EQ(Ids(shop.sort.SortByClass(owned)), (std::vector<std::string>{"Rifle 15", "Pistol 10", "Pistol 20", "Armor 20",
                                                                   "Armor 5", "Armor 10", "Hat 3", "Bag 2"}));
  EXPECT_EQ(Ids(owned), Ids(shop.Owned())) << "the input stays as it was";
}

}  // namespace

// The popups' stat texts: the "0" format (halves away from zero) for every item, a bag's value
// as its bonus in per cent (of a multiplier, or a step itself); without upgrade data the stat
// is 0, and without the stats service a worn bag shows that stat too.
TEST(ItemStatTexts, WholeNumbersForEveryItemAndPerCentForABag) {
  Shop shop({"Pistol 10", "Bag 2"}, {});
  InventoryUI::ItemStatTexts texts;
  // This shared pointer refers to the shop's registry without owning it, because its owner is
  // empty. It will not delete the registry, so the shop has to outlive the texts.
  texts.Construct(std::shared_ptr<Items::ItemsManager>(std::shared_ptr<void>(), &shop.world.items), nullptr, nullptr);
  const ItemPtr pistol = shop.world.inventories.GetItemByDataId("Pistol 10");
  const ItemPtr bag = shop.world.inventories.GetItemByDataId("Bag 2");
  ASSERT_TRUE(pistol && bag);
  EXPECT_FALSE(texts.IsBag(*pistol));
  EXPECT_TRUE(texts.IsBag(*bag));
  EXPECT_EQ(texts.StatOf(*pistol), 0.0f) << "no upgrade data";

  // For a bag, a multiplier of 1.25 gives (1.25 - 1) * 100 = 25%, while a step of 0.05 is already
  // a bonus and gives 5%. For the pistol the step flag changes nothing: 4.6 rounds to 5, and 2.5
  // rounds up to 3.
  const struct {
    const char* name;
    ItemPtr item;
    float value;
    bool step;
    std::string expected;
  } cases[] = {
      {"a stat", pistol, 23.4f, false, "23"},         {"a half", pistol, 2.5f, false, "3"},
      {"a step of a weapon", pistol, 4.6f, true, "5"}, {"a bag's multiplier", bag, 1.25f, false, "25%"},
      {"a bag's step", bag, 0.05f, true, "5%"},       {"a bag at no bonus", bag, 1.0f, false, "0%"},
  };
  for (const auto& c : cases) EXPECT_EQ(texts.StatText(*c.item, c.value, c.step), c.expected) << c.name;
  EXPECT_EQ(texts.WornStatText(*pistol), "0");
  EXPECT_EQ(texts.WornStatText(*bag), "0") << "without the stats service a bag shows its stat";
}
