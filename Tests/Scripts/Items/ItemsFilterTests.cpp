/*
 * Checks how items are picked by filters, moved between containers and converted to other forms.
 * ChestWorld supplies an item registry and a scene container named "Chest", whose current contents
 * decide how much the amount filter lets through. The container test links a provider and a
 * receiver to filters of their own and follows the amounts through both. The converter test turns
 * rewards, prices and item kinds into items, and back into the kinds the registry holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Converters/Specifics/ItemConvertor.h"
#include "Converters/Specifics/ItemDataConvertor.h"
#include "Engine/Core/TypeRegistry.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Installers/ItemsTypes.h"
#include "Items/Specifics/Components/ItemsProvider.h"
#include "Items/Specifics/Components/ItemsReceiver.h"
#include "Items/Specifics/Components/MonoItemsContainer.h"
#include "Items/Specifics/Filters/ByAmountItemsFilter.h"
#include "Items/Specifics/Filters/ComplexItemsFilter.h"
#include "Items/Specifics/Filters/EmptyItemsFilter.h"
#include "Purchases/Basics/UpgradePrice.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Support/EconomyWorld.h"
#include "Support/SceneBuilders.h"

using namespace Implementations;

namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

// Assigns only the item price part of a default-made upgrade price; whatever the derived class
// adds keeps its default.
std::shared_ptr<Purchases::UpgradePrice> MakeUpgradePrice(const std::string& id, int amount) {
  auto price = std::make_shared<Purchases::UpgradePrice>();
  static_cast<Purchases::ItemPrice&>(*price) = Purchases::ItemPrice(id, amount);
  return price;
}

// Reduces items to kind and amount, leaving out the unique ids, which differ for each new item.
Pairs PairsOf(const Items::ItemsList& items) {
  Pairs pairs;
  for (const auto& item : items) pairs.emplace_back(item->DataId(), item->Amount());
  return pairs;
}

/// A scene container "Chest" holding `heldBucks` Bucks, with the item registry behind it.
struct ChestWorld {
  // The types are registered and the registry filled before the container is constructed with it,
  // and only then is anything added. With 0 held Bucks the chest has no entry at all, which is not
  // the same as an emptied entry.
  explicit ChestWorld(int heldBucks = 0) {
    Items::RegisterItemsTypes(Engine::TypeRegistry::Instance());
    auto config = std::make_shared<Items::ItemsConfig>();
    config->SetItemsDatas({TestSupport::MakeItemData("Bucks", Items::StorageType::Stackable),
                           TestSupport::MakeItemData("Baseball Cards", Items::StorageType::Stackable)});
    items.Construct(config);
    chest = &scene.Make("Chest").AddComponent<Items::MonoItemsContainer>();
    chest->Construct(items);
    chest->SetId("Chest");
    if (heldBucks > 0) chest->AddItem("Bucks", heldBucks);
  }
  TestSupport::SceneWorld scene;
  Items::ItemsManager items;
  // Points to the component added in the scene; this struct does not own it through the pointer.
  Items::MonoItemsContainer* chest = nullptr;
};

TEST(ItemsFilters, SelectByIdsAndAmounts) {
  ChestWorld world(3);
  auto bucks = std::make_shared<Items::ByIdItemsFilter>("Bucks");
  auto cards = std::make_shared<Items::ByIdItemsFilter>("Baseball Cards");
  // A limit of 10 with 3 Bucks in the chest leaves room for 7, the number behind the capped cases
  // below.
  auto capped = std::make_shared<Items::ByAmountItemsFilter>("Bucks", 10, world.chest);
  // Ids and amounts are paired by index. For the cap, 2 + 5 = 7 just fits and 5 + 5 = 10 is cut to
  // 7, while -5 is skipped and not subtracted from the 2. In the union the capped filter answers
  // first with 7 Bucks, so the 2 and 9 from the id filter are dropped, and the cards filter adds
  // its 4.
  const struct {
    const char* name;
    std::shared_ptr<Items::IItemsFilter> filter;
    std::vector<std::string> ids;
    std::vector<int> amounts;
    Pairs expected;
  } cases[] = {
      {"empty filter stops at the shorter list", std::make_shared<Items::EmptyItemsFilter>(), {"Bucks", "Baseball Cards", "Bucks"}, {2, 4}, {{"Bucks", 2}, {"Baseball Cards", 4}}},
      {"by id stops at the shorter list", bucks, {"Bucks", "Baseball Cards", "Bucks"}, {2, 4}, {{"Bucks", 2}}},
      {"by id keeps every matching index", bucks, {"Bucks", "Baseball Cards", "Bucks"}, {2, 4, 5}, {{"Bucks", 2}, {"Bucks", 5}}},
      {"amount cap passes one item of the sum", capped, {"Bucks", "Baseball Cards", "Bucks"}, {2, 4, 5}, {{"Bucks", 7}}},
      {"amount cap counts what the container holds", capped, {"Bucks", "Bucks"}, {5, 5}, {{"Bucks", 7}}},
      {"amount cap passes no other kind", capped, {"Baseball Cards"}, {4}, {}},
      {"amount cap ignores negative amounts", capped, {"Bucks", "Bucks"}, {-5, 2}, {{"Bucks", 2}}},
      {"union keeps the first filter's amount", std::make_shared<Items::ComplexItemsFilter>(std::vector<std::shared_ptr<Items::IItemsFilter>>{capped, bucks, cards}), {"Bucks", "Baseball Cards", "Bucks"}, {2, 4, 9}, {{"Bucks", 7}, {"Baseball Cards", 4}}},
      {"union of nothing passes nothing", std::make_shared<Items::ComplexItemsFilter>(), {"Bucks"}, {1}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PairsOf(c.filter->Select(c.ids, c.amounts)), c.expected) << c.name;

  // 3 + 7 = 10 fills the chest to the limit. The filter was made earlier, so it has to ask the
  // chest for its amount at each selection.
  world.chest->AddItem("Bucks", 7);
  EXPECT_TRUE(capped->Select({"Bucks"}, {1}).empty()) << "a full container takes nothing";
  EXPECT_TRUE(Items::ByAmountItemsFilter("Bucks", 10, nullptr).Select({"Bucks"}, {1}).empty()) << "no container, no room";
}

TEST(ItemsFilters, SelectFromItems) {
  ChestWorld world(0);
  // The list mixes in a zero amount and an empty id, to show which filters drop them. The empty
  // filter keeps both, as the size check proves.
  const Items::ItemsList items{std::make_shared<Items::Item>("Bucks", 4), std::make_shared<Items::Item>("Bucks", 0),
                               std::make_shared<Items::Item>("", 3), std::make_shared<Items::Item>("Baseball Cards", 2),
                               std::make_shared<Items::Item>("Bucks", 30)};
  const auto same = Items::EmptyItemsFilter().Select(items);
  ASSERT_EQ(same.size(), items.size());
  EXPECT_EQ(same[0], items[0]) << "the empty filter hands back the very items";

  const auto byId = Items::ByIdItemsFilter("Bucks").Select(items);
  // The zero Bucks item is dropped, and the other two stay separate items of 4 and 30.
  EXPECT_EQ(PairsOf(byId), (Pairs{{"Bucks", 4}, {"Bucks", 30}}));
  EXPECT_NE(byId[0], items[0]) << "other filters make new items";
  // The chest is empty, so there is room for 10. The offered 4 + 30 = 34 Bucks become one item of
  // 10.
  EXPECT_EQ(PairsOf(Items::ByAmountItemsFilter("Bucks", 10, world.chest).Select(items)), (Pairs{{"Bucks", 10}}));
}

TEST(ItemsContainers, TheChestKeepsEmptiedEntriesAndProvidersAndReceiversMoveThroughTheirFilters) {
  ChestWorld world(5);
  auto& pouch = world.scene.Make("Pouch").AddComponent<Items::MonoItemsContainer>();
  pouch.Construct(world.items);
  pouch.SetId("Pouch");
  std::vector<std::string> heard;
  // The event gives the container's id, the entry's key and the amount. In this container the key
  // is the data id "Bucks".
  world.chest->OnItemRemoved().Subscribe([&](const std::string& id, const std::string& key, int amount) {
    heard.push_back(id + " -" + std::to_string(amount) + " " + key);
  });

  auto& provider = world.scene.Make("Provider").AddComponent<Items::ItemsProvider>();
  provider.Setup(world.chest, std::make_shared<Items::EmptyItemsFilter>());
  auto& receiver = world.scene.Make("Receiver").AddComponent<Items::ItemsReceiver>();
  // The filter measures the same pouch that the receiver fills, so each delivery reduces the room
  // left for the next one.
  receiver.Setup(&pouch, std::make_shared<Items::ByAmountItemsFilter>("Bucks", 8, &pouch));

  // Asking for 6 of 5 takes nothing, not even the 5 that are there.
  EXPECT_FALSE(provider.TryProvide("Bucks", 6)) << "more than held";
  EXPECT_EQ(world.chest->GetItem("Bucks")->Amount(), 5);
  EXPECT_FALSE(provider.TryProvide(Items::Item("Bucks", 0)));
  ASSERT_TRUE(provider.TryProvide("Bucks", 5));
  // A single line was heard, so the two refused attempts before it raised no event.
  EXPECT_EQ(heard, (std::vector<std::string>{"Chest -5 Bucks"}));
  EXPECT_TRUE(world.chest->ContainsItem("Bucks")) << "the emptied entry stays";
  EXPECT_FALSE(world.chest->ContainsItem(Items::Item("", 0)));
  world.chest->AddItem("Bucks", 2);
  EXPECT_EQ(world.chest->GetItems().size(), 1u) << "the add raises the emptied entry";
  EXPECT_EQ(world.chest->GetItem("Bucks")->Amount(), 2);

  receiver.Receive("Bucks", 5);
  // The pouch holds 5 of at most 8. The list offers 2 + 5 = 7, of which 3 are taken.
  receiver.Receive({std::make_shared<Items::Item>("Bucks", 2), std::make_shared<Items::Item>("Bucks", 5)});
  EXPECT_EQ(pouch.GetItem("Bucks")->Amount(), 8) << "5, then room for 3 of the 7 offered";
  receiver.Receive("Baseball Cards", 1);
  // The filter passes Bucks only, so no entry for the cards is ever made.
  EXPECT_EQ(pouch.GetItem("Baseball Cards"), nullptr);
  EXPECT_EQ(PairsOf(provider.GetProvidedItems()), (Pairs{{"Bucks", 2}}));
}

TEST(ItemConvertors, ItemLikeDataBecomesItsOwnNewItemOrItsKind) {
  ChestWorld world;
  Converters::ItemConvertor toItem;
  Converters::ItemDataConvertor toData;
  toData.Construct(world.items);
  auto owned = std::make_shared<Items::Item>("Bucks", 4);
  // Something that is already an item comes back as the same object, without a copy.
  EXPECT_EQ(toItem.Convert(owned), owned);

  // A reward and a price carry an amount of their own. A bare item kind has none, so it becomes an
  // item of amount 0.
  const struct {
    std::shared_ptr<Fundamentals::IData> source;
    std::string id;
    int amount;
  } cases[] = {
      {std::make_shared<Rewards::ItemReward>("Bucks", 5), "Bucks", 5},
      {std::make_shared<Rewards::ItemReward>("Baseball Cards", 2), "Baseball Cards", 2},
      {MakeUpgradePrice("Bucks", 7), "Bucks", 7},
      {world.items.GetItemData("Baseball Cards"), "Baseball Cards", 0},
  };
  // Keeps the earlier items alive. A freed item could have its address used again, and the pointer
  // comparison would then fail for no reason.
  std::vector<std::shared_ptr<Fundamentals::IData>> made;
  for (const auto& c : cases) {
    auto item = std::dynamic_pointer_cast<Items::Item>(toItem.Convert(c.source));
    ASSERT_TRUE(item) << c.id;
    EXPECT_EQ(item->DataId(), c.id);
    EXPECT_EQ(item->Amount(), c.amount);
    for (const auto& earlier : made) EXPECT_NE(earlier, item) << "each conversion makes its own item";
    made.push_back(item);
    // Pointers are compared here: the converter returns the registry's own object, not an equal
    // copy.
    EXPECT_EQ(toData.Convert(c.source), world.items.GetItemData(c.id));
  }
  // Null input gives null, and so does a reward whose id is not registered. An item kind passes
  // through the data converter as itself.
  EXPECT_EQ(toItem.Convert(nullptr), nullptr);
  EXPECT_EQ(toData.Convert(std::make_shared<Rewards::ItemReward>("No Such Item", 1)), nullptr);
  EXPECT_EQ(toData.Convert(world.items.GetItemData("Bucks")), world.items.GetItemData("Bucks"));
}

}  // namespace
