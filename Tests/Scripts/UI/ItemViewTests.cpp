/*
 * Binds item, reward and price views to text and image widgets and checks what each one writes and
 * which object it keeps. The first two tests are tables: a row binds an object the view takes,
 * resets the widget to "before", then binds its own data, so a surviving "before" means the view
 * wrote nothing. The counter test instead changes inventories and reads the label after each
 * change. The last test binds a whole reward card and checks which block, background and icons it
 * turns on. ItemsWorld supplies the item kinds and inventories for the last three, on the same
 * loop as its scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Engine/Content/SceneLoader.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Basics/AttributableData.h"
#include "Fundamentals/Specifics/Attributes/BigIconAttribute.h"
#include "Fundamentals/Specifics/Attributes/SpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/DescriptionAttribute.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"
#include "Items/Specifics/Attributes/ShortNameAttribute.h"
#include "Purchases/Basics/InAppPrice.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Support/EconomyWorld.h"
#include "Support/SceneBuilders.h"
#include "Supports/Specifics/Views/RewardItemContainerView.h"
#include "UI/Specifics/Views/Attributes/AttributableBigIconView.h"
#include "UI/Specifics/Views/Attributes/AttributableColorNameView.h"
#include "UI/Specifics/Views/Attributes/AttributableDescriptionView.h"
#include "UI/Specifics/Views/Attributes/AttributableRewardAmountView.h"
#include "UI/Specifics/Views/Attributes/AttributableShortNameView.h"
#include "UI/Specifics/Views/Attributes/EquipmentTypeAttributeView.h"
#include "UI/Specifics/Views/Attributes/InAppPriceView.h"
#include "UI/Specifics/Views/Attributes/ItemAmountDisplay.h"
#include "UI/Specifics/Views/Attributes/RarityBackgroundSpriteView.h"
#include "Vocabulary/Attributes/UnitAttribute.h"

using namespace Implementations;
using namespace Implementations::UI;
using Engine::ComponentHandle;
using Fundamentals::StaticsTag;
using TestSupport::SceneWorld;

namespace {

// Adds nothing to its base; the tests tell instances apart by pointer when they check which object
// a view kept.
class Bound : public Fundamentals::AttributableData {};

// An item type the reward card has no block for.
class TokenTypeAttribute : public Fundamentals::Cloneable<TokenTypeAttribute, Fundamentals::ItemTypeAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Tests.TokenTypeAttribute, Tests";
};

// T is deduced from the argument, so the handle has the component's own type without each call
// spelling it out.
template <class T>
ComponentHandle<T> HandleOf(T& component) {
  return ComponentHandle<T>(&component);
}

// An object carrying the given attributes under the statics tag.
std::shared_ptr<Bound> With(std::vector<std::shared_ptr<Fundamentals::IAttribute>> attributes) {
  auto data = std::make_shared<Bound>();
  // The list mixes classes, so the static type here is the base interface. The rows further down
  // show that views still find an attribute by its concrete class. An empty list gives an object
  // with no attributes, which several rows use.
  for (auto& attribute : attributes) data->AddAttribute<StaticsTag, Fundamentals::IAttribute>(nullptr, attribute);
  return data;
}

// Returns the base pointer, so calls for different T have one type inside a braced list. Arguments
// go on to the attribute's constructor, as with the unit name in A<Units::UnitAttribute>("Baseball
// Support").
template <class T, class... Args>
std::shared_ptr<Fundamentals::IAttribute> A(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// Sets the value through the StringAttribute base and hands the same object back. A
// ShortNameAttribute therefore keeps its own class, which is what the short name view looks for: a
// plain StringAttribute with a value leaves that view's label empty.
std::shared_ptr<Fundamentals::IAttribute> Text(std::shared_ptr<Fundamentals::StringAttribute> attribute,
                                               std::string value) {
  attribute->SetValue(std::move(value));
  return attribute;
}


// The economy floor with the item kinds the reward views tell apart, and a scene on its
// frame loop for the views.
struct ItemsWorld : TestSupport::EconomyWorld {
  // The base class is built first, so loop exists by now. This member must stay above content,
  // which is constructed from it.
  Engine::SceneManager scenes{loop};
  Engine::SceneLoader content{scenes};

  Engine::GameObject& Make(std::string name, Engine::GameObject* parent = nullptr) {
    // A null parent leaves the definition's parent transform null as well, instead of being
    // dereferenced.
    return scenes.CreateObject(
        Engine::ObjectDef{.name = std::move(name), .parent = parent ? &parent->GetTransform() : nullptr});
  }

  // The configs are filled in before use: the item kinds before items is constructed from
  // itemsConfig, and the two inventories before Start runs.
  ItemsWorld() {
    using Items::StorageType;
    // Builds one item kind and attaches its markers under the statics tag, the same tag that With
    // uses for the bound objects.
    auto kind = [](const std::string& id, StorageType storage,
                   std::vector<std::shared_ptr<Fundamentals::IAttribute>> attributes) {
      auto data = TestSupport::MakeItemData(id, storage);
      for (auto& attribute : attributes) data->AddAttribute<StaticsTag, Fundamentals::IAttribute>(nullptr, attribute);
      return data;
    };
    // The kinds differ in what the reward card has to branch on. Pistol has an epic rarity and
    // Rifle has none, which separates a mapped background from the default one. Baseball Cards has
    // no item type and Token has a type without a block, and both must end with no block shown.
    // The two support items differ in their unit names.
    itemsConfig->SetItemsDatas({
        kind("Bucks", StorageType::Stackable, {A<Items::CurrencyTypeAttribute>()}),
        kind("Weapon Scroll", StorageType::Stackable, {A<Items::WeaponScrollTypeAttribute>()}),
        kind("Baseball Cards", StorageType::Stackable, {}),
        kind("Pistol", StorageType::NonStackable, {A<Items::PistolTypeAttribute>(), A<Items::EpicRarityAttribute>()}),
        kind("Rifle", StorageType::NonStackable, {A<Items::RifleTypeAttribute>()}),
        kind("Baseball Support Item", StorageType::Stackable,
             {A<Items::SupportItemTypeAttribute>(), A<Units::UnitAttribute>("Baseball Support")}),
        kind("Stray Support Item", StorageType::Stackable,
             {A<Items::SupportItemTypeAttribute>(), A<Units::UnitAttribute>("Stray Support")}),
        kind("Token", StorageType::Stackable, {A<TokenTypeAttribute>()}),
    });
    items.Construct(itemsConfig);
    // Both inventories start empty, so the counts expected later come from the AddItem and
    // RemoveItem calls of the tests themselves.
    inventoriesConfig->SetInitialItems({{"Main", {}}, {"Stash", {}}});
    Start();
  }
};

}  // namespace

TEST(ItemAttributeViews, ShowTheirAttributeAndIgnoreObjectsOfTheWrongKind) {
  SceneWorld world;
  auto& object = world.Make("Card");
  // This text and this image are shared by all six views below, so a row has to reset them before
  // it can tell what its own view wrote.
  auto& text = object.AddComponent<Engine::Text>();
  auto& image = object.AddComponent<Engine::Image>();
  const auto reward = std::make_shared<Rewards::ItemReward>("Bucks", 5);  // data, but not attributable
  const auto big = std::make_shared<const Fundamentals::Sprite>("Rifle Big");
  const auto small = std::make_shared<const Fundamentals::Sprite>("Rifle");
  // The three colours differ from one another, so the text's colour tells whether a view chose the
  // common entry, the epic entry or left the reset value in place.
  const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f}, purple{0.6f, 0.2f, 0.9f, 1.0f}, before{0.1f, 0.1f, 0.1f, 1.0f};

  auto& shortName = object.AddComponent<AttributableShortNameView>();
  shortName.SetText(HandleOf(text));
  auto& description = object.AddComponent<AttributableDescriptionView>();
  description.SetText(HandleOf(text));
  auto& colorName = object.AddComponent<AttributableColorNameView>();
  colorName.SetText(HandleOf(text));
  // Rare has no entry. A rare object therefore leaves the colour as it was, while an object with
  // no rarity at all takes the common entry and turns grey.
  colorName.SetColors({{std::make_shared<Items::CommonRarityAttribute>(), grey},
                       {std::make_shared<Items::EpicRarityAttribute>(), purple}});
  auto& bigIcon = object.AddComponent<AttributableBigIconView>();
  bigIcon.SetImage(HandleOf(image));
  auto& rarityBackground = object.AddComponent<RarityBackgroundSpriteView>();
  rarityBackground.SetImage(HandleOf(image));
  // Unlike the colour view, this one does not treat a missing rarity as common: an object without
  // one gets an empty sprite key, although "Grey Frame" is mapped. A rarity outside the map, here
  // epic, also empties the sprite.
  rarityBackground.SetSprites({{std::make_shared<Items::CommonRarityAttribute>(), "Grey Frame"},
                               {std::make_shared<Items::RareRarityAttribute>(), "Blue Frame"}});
  auto& equipmentType = object.AddComponent<EquipmentTypeAttributeView>();
  equipmentType.SetText(HandleOf(text));
  // The keys are general types. A RifleTypeAttribute has to match the weapon entry, so the lookup
  // must accept more than an exact class match.
  equipmentType.SetTypesNames({{std::make_shared<Items::WeaponTypeAttribute>(), "Weapon"},
                               {std::make_shared<Items::ArmorTypeAttribute>(), "Armor"}});

  // The comparison is exact on all four components, so the view must store the mapped colour
  // unchanged; a slightly different tint reads as "other".
  const auto colour = [&] {
    const glm::vec4 c = text.Color();
    return c == grey ? std::string("grey") : c == purple ? std::string("purple") : c == before ? "before" : "other";
  };
  const auto label = [&] { return text.GetText(); };
  const auto sprite = [&] { return image.Sprite(); };

  struct Row {
    std::string what;
    AbstractDataView* view;
    // Reads the label, the sprite key or the colour name as a string, so that one loop can check
    // views that write to different widgets.
    std::function<std::string()> read;
    std::shared_ptr<Fundamentals::IData> data;
    std::string shown;
    bool accepted;  // whether the view kept the data
  };
  // Shown and accepted vary separately. An attributable object without the wanted attribute is
  // kept and usually clears the widget (""), while a reward or null is refused and leaves
  // "before". The rare colour row is the mixed case: the object is kept, yet the colour stays
  // untouched.
  const std::vector<Row> rows = {
      {"short name", &shortName, label, With({Text(std::make_shared<Items::ShortNameAttribute>(), "Rfl")}), "Rfl", true},
      {"short name, not the name", &shortName, label, With({Text(std::make_shared<Fundamentals::StringAttribute>(), "x")}),
       "", true},
      {"short name of a reward", &shortName, label, reward, "before", false},
      {"short name of none", &shortName, label, nullptr, "before", false},
      {"description", &description, label, With({Text(std::make_shared<Items::DescriptionAttribute>(), "Shoots.")}),
       "Shoots.", true},
      {"description of a reward", &description, label, reward, "before", false},
      {"epic colour", &colorName, colour, With({A<Items::EpicRarityAttribute>()}), "purple", true},
      {"no rarity is common", &colorName, colour, With({}), "grey", true},
      {"rarity missing from the map", &colorName, colour, With({A<Items::RareRarityAttribute>()}), "before", true},
      {"colour of a reward", &colorName, colour, reward, "before", false},
      {"big icon", &bigIcon, sprite, With({A<Fundamentals::BigIconAttribute>(big)}), "Rifle Big",
       true},
      {"big icon from a plain sprite", &bigIcon, sprite, With({A<Fundamentals::SpriteAttribute>(small)}),
       "", true},
      {"big icon of a reward", &bigIcon, sprite, reward, "before", false},
      {"rare background", &rarityBackground, sprite, With({A<Items::RareRarityAttribute>()}), "Blue Frame", true},
      {"rarity not in the map", &rarityBackground, sprite, With({A<Items::EpicRarityAttribute>()}), "", true},
      {"no rarity, no background", &rarityBackground, sprite, With({}), "", true},
      {"background of none", &rarityBackground, sprite, nullptr, "before", false},
      {"a rifle is a weapon", &equipmentType, label, With({A<Items::RifleTypeAttribute>()}), "Weapon", true},
      {"the weapon marker itself", &equipmentType, label, With({A<Items::WeaponTypeAttribute>()}), "Weapon", true},
      {"armour", &equipmentType, label, With({A<Items::ArmorTypeAttribute>()}), "Armor", true},
      {"a type not in the map", &equipmentType, label, With({A<Items::HatTypeAttribute>()}), "", true},
      {"no equipment type", &equipmentType, label, With({A<Items::CurrencyTypeAttribute>()}), "", true},
      {"type of a reward", &equipmentType, label, reward, "before", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Gives LastData a known value that is not null. Without it, refusing null and storing null
    // would look the same in the "none" rows.
    const auto previous = std::make_shared<Bound>();
    row.view->Initialize(previous);
    // The reset has to follow the first binding, because that binding writes too: an object
    // without attributes turns the colour grey and empties the short name.
    text.SetText("before");
    text.SetColor(before);
    image.SetSprite("before");
    row.view->Initialize(row.data);
    EXPECT_EQ(row.read(), row.shown);
    // Compares pointers, not contents. After a refused row the view must still hold the very
    // object bound just before it.
    EXPECT_EQ(row.view->LastData(), row.accepted ? row.data : std::shared_ptr<Fundamentals::IData>(previous));
  }
}

TEST(RewardAndPriceViews, ShowAmountsAndPricesOfTheirOwnKindOnly) {
  ItemsWorld world;
  // A second name for the same object, so scene calls and economy calls act on one world.
  ItemsWorld& economy = world;
  auto& object = world.Make("Reward");
  auto& text = object.AddComponent<Engine::Text>();
  auto& amount = object.AddComponent<AttributableRewardAmountView>();
  // The view needs the item kinds to choose a format: "Bucks" carries the currency type and shows
  // "50", while "Baseball Cards" does not and shows "X3". An id that is not in the config,
  // "Nothing", is formatted like a non-currency.
  amount.Construct(economy.items);
  amount.SetText(HandleOf(text));
  auto& price = object.AddComponent<InAppPriceView>();
  // The price is placed between these two strings, so 4.99 becomes "$4.99 only".
  price.SetLabel(HandleOf(text), "$", " only");

  struct Row {
    std::string what;
    AbstractDataView* view;
    std::shared_ptr<Fundamentals::IData> data;
    std::string shown;
    bool accepted;
  };
  // The price rows fix two decimals and the rounding of ties. 0.125 and 0.375 are exact in binary,
  // so they really lie halfway between two cents and go to the even one: 0.12 and 0.38. Whole
  // amounts keep their zeros, as in "$10.00 only".
  const std::vector<Row> rows = {
      {"a currency shows the bare number", &amount, std::make_shared<Rewards::ItemReward>("Bucks", 50), "50", true},
      {"cards show X", &amount, std::make_shared<Rewards::ItemReward>("Baseball Cards", 3), "X3", true},
      {"an unknown kind shows X", &amount, std::make_shared<Rewards::ItemReward>("Nothing", 2), "X2", true},
      {"an attributable is not a reward", &amount, std::make_shared<Bound>(), "before", false},
      {"a price is not a reward", &amount, std::make_shared<Purchases::InAppPrice>("pack", 4.99f), "before", false},
      {"a price with a point", &price, std::make_shared<Purchases::InAppPrice>("pack", 4.99f), "$4.99 only", true},
      {"whole dollars", &price, std::make_shared<Purchases::InAppPrice>("pack", 10.0f), "$10.00 only", true},
      {"half a cent down to even", &price, std::make_shared<Purchases::InAppPrice>("pack", 0.125f), "$0.12 only", true},
      {"half a cent up to even", &price, std::make_shared<Purchases::InAppPrice>("pack", 0.375f), "$0.38 only", true},
      {"a reward is not a price", &price, std::make_shared<Rewards::ItemReward>("Bucks", 1), "before", false},
      {"none is not a price", &price, nullptr, "before", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The earlier object has to be of the kind this view accepts, a reward for the amount view and
    // a price for the other. The wrong kind would be refused, and LastData would have no earlier
    // object to fall back on.
    const std::shared_ptr<Fundamentals::IData> previous =
        row.view == &amount ? std::shared_ptr<Fundamentals::IData>(std::make_shared<Rewards::ItemReward>("Bucks", 1))
                            : std::make_shared<Purchases::InAppPrice>("old", 1.0f);
    row.view->Initialize(previous);
    // Must come after the first binding, which has just written its own amount or price into the
    // same text.
    text.SetText("before");
    row.view->Initialize(row.data);
    EXPECT_EQ(text.GetText(), row.shown);
    EXPECT_EQ(row.view->LastData(), row.accepted ? row.data : previous);
  }
}

TEST(ItemAmountDisplay, CountsOneKindInItsOwnInventoryAsItChanges) {
  ItemsWorld world;
  ItemsWorld& economy = world;
  auto& object = world.Make("Counter");
  auto& text = object.AddComponent<Engine::Text>();
  auto& display = object.AddComponent<ItemAmountDisplay>();
  // Comes before Construct, because the label is expected to read "0" right after that call, so
  // the inventory, the kind and the label must be known by then.
  display.SetItem("Stash", "Bucks", HandleOf(text));
  // The inventories are held by the world; the display keeps only a weak handle.
  auto owner = std::make_shared<int>();
  // This shared pointer points at the world's inventories but shares ownership with owner, not
  // with the world. Once the temporary is gone, owner alone decides when the display's weak handle
  // expires, so the test can end the inventories' scope while the object itself still exists.
  display.Construct(std::shared_ptr<Inventories::InventoriesManager>(owner, &economy.inventories));
  EXPECT_EQ(text.GetText(), "0") << "not owned";

  // No frame is stepped between a change and its check, so the label has to follow the inventory's
  // change directly.
  ASSERT_TRUE(economy.inventories.AddItem("Stash", "Bucks", 7));
  EXPECT_EQ(text.GetText(), "7") << "changes as soon as the stash gains the kind";
  ASSERT_TRUE(economy.inventories.AddItem("Main", "Bucks", 100));
  EXPECT_EQ(text.GetText(), "7") << "the default inventory's bucks are not the stash's";
  // RemoveItem on a named inventory takes the item's unique id, not its kind, so the stack is
  // looked up first. Taking 3 from 7 leaves the "4" checked below.
  const auto stashed = economy.inventories.GetItemByDataId("Stash", "Bucks");
  ASSERT_NE(stashed, nullptr);
  ASSERT_TRUE(economy.inventories.RemoveItem("Stash", stashed->UniqueId(), 3));
  EXPECT_EQ(text.GetText(), "4");

  // The stash goes from 4 to 5 while the counter is inactive. The label must keep "4" until the
  // object is active again, then catch up without a further change in the inventory.
  object.SetActive(false);
  ASSERT_TRUE(economy.inventories.AddItem("Stash", "Bucks", 1));
  EXPECT_EQ(text.GetText(), "4") << "a hidden counter does not listen";
  object.SetActive(true);
  EXPECT_EQ(text.GetText(), "5") << "and refreshes when shown again";
  // After being hidden and shown, the counter must hear changes again: 5 and 1 more make 6.
  ASSERT_TRUE(economy.inventories.AddItem("Stash", "Bucks", 1));
  EXPECT_EQ(text.GetText(), "6") << "subscribed once, not twice";

  // The counter is still active and subscribed at this point, so the hide and the show that follow
  // both meet an expired handle. Neither may fail or alter the label.
  owner.reset();  // the inventories' scope ended before the display's scene
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(text.GetText(), "6") << "a display whose inventories ended keeps its last count and touches nothing";
}

TEST(RewardItemContainerView, ShowsTheBlockOfTheRewardedKind) {
  ItemsWorld world;
  ItemsWorld& economy = world;
  auto& card = world.Make("Card");
  auto& background = world.Make("Background", &card).AddComponent<Engine::Image>();
  auto& container = card.AddComponent<Supports::RewardItemContainerView>();
  container.Construct(economy.items, economy.inventories);
  auto& amountLabel = world.Make("Amount Label", &card).AddComponent<Engine::Text>();
  // The amount view sits on the label's own object and is reached only through the container's
  // view list, so its LastData shows whether the container passes the reward on.
  auto& amountView = amountLabel.GetGameObject().AddComponent<AttributableRewardAmountView>();
  amountView.Construct(economy.items);
  amountView.SetText(HandleOf(amountLabel));
  container.Views() = {ComponentHandle<AbstractDataView>(&amountView)};
  Supports::RewardItemContainerView::Parts parts;
  // The position in this list is the block number in the cases: 0 for currency and equipment, 1
  // for scrolls, 2 for support items.
  for (const char* name : {"Block 0", "Block 1", "Block 2"}) parts.viewsContent.push_back(world.Make(name, &card).Handle());
  parts.newIcon = world.Make("New", &card).Handle();
  parts.shardIcon = world.Make("Shard", &card).Handle();
  parts.amountText = world.Make("Amount", &card).Handle();
  // Epic is the only mapped rarity. Pistol therefore gets "Epic Back", while Rifle and Bucks fall
  // back to "Plain Back".
  parts.backgrounds = {{std::make_shared<Items::EpicRarityAttribute>(), "Epic Back"}};
  parts.firstContainerBGImage = HandleOf(background);
  parts.defaultFirstContainerBGSprite = "Plain Back";
  // The parts are moved into the container on the next line, so this copy keeps the handles that
  // the checks use afterwards.
  const Supports::RewardItemContainerView::Parts kept = parts;
  container.SetParts(std::move(parts));
  // Leaves 5 owned for a case that rewards 5. That matches "first support copies", where the owned
  // count also equals the reward, yet this case expects no new icon: the count alone does not make
  // a support item new.
  ASSERT_TRUE(economy.inventories.AddItem("Main", "Stray Support Item", 5));

  struct Case {
    std::string what;
    std::string itemId;
    int amount;
    // Used only by the "Baseball Support Item" rows, which set up their stock from it.
    int ownedBefore;  // of the support item, before the reward was granted
    int block;        // -1: none
    std::string background;
    bool isNew;
  };
  // Only rows with block 0 expect a changed background; for the other blocks, and when no block is
  // shown, the sprite must stay "before".
  const Case cases[] = {
      {"currency", "Bucks", 50, 0, 0, "Plain Back", false},
      {"equipment of a mapped rarity", "Pistol", 1, 0, 0, "Epic Back", false},
      {"equipment without a rarity", "Rifle", 1, 0, 0, "Plain Back", false},
      {"scroll", "Weapon Scroll", 3, 0, 1, "before", false},
      {"first support copies", "Baseball Support Item", 1, 0, 2, "before", true},
      {"more support copies", "Baseball Support Item", 1, 1, 2, "before", false},
      {"an unlisted support", "Stray Support Item", 5, 0, 2, "before", false},
      {"a kind without an item type", "Baseball Cards", 2, 0, -1, "before", false},
      {"another item type", "Token", 2, 0, -1, "before", false},
      {"an unknown kind", "Nothing", 2, 0, -1, "before", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.itemId == "Baseball Support Item") {
      // Copies left by an earlier row are removed first, so the owned count depends on this row
      // alone.
      if (const auto owned = economy.inventories.GetItemByDataId("Baseball Support Item"))
        ASSERT_TRUE(economy.inventories.RemoveItem(owned));
      // The stock ends at ownedBefore plus amount. The first row gives 0 + 1 = 1, all of it from
      // the reward, so the item is new; the second gives 1 + 1 = 2, so one copy was there before.
      if (c.ownedBefore > 0) ASSERT_TRUE(economy.inventories.AddItem("Baseball Support Item", c.ownedBefore));
      ASSERT_TRUE(economy.inventories.AddItem("Baseball Support Item", c.amount));  // granted before the card shows
    }
    // All three start active, so a block found inactive afterwards was switched off by this
    // binding and not by an earlier row.
    for (const Engine::ObjectHandle& block : kept.viewsContent) block.Get()->SetActive(true);
    background.SetSprite("before");
    const auto reward = std::make_shared<Rewards::ItemReward>(c.itemId, c.amount);
    container.Initialize(reward);
    EXPECT_EQ(container.LastData(), reward);
    EXPECT_EQ(amountView.LastData(), reward) << "the child views get the reward";
    // With block -1 the comparison is false for each index, so all three blocks must be off.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(kept.viewsContent[static_cast<std::size_t>(i)].Get()->ActiveSelf(), i == c.block) << "block " << i;
    EXPECT_EQ(background.Sprite(), c.background);
    // The icons are checked only when the support block is shown. The new icon excludes the other
    // two: a new item shows neither the shard icon nor the amount, and a known one shows both.
    if (c.block == 2) {
      EXPECT_EQ(kept.newIcon.Get()->ActiveSelf(), c.isNew);
      EXPECT_EQ(kept.shardIcon.Get()->ActiveSelf(), !c.isNew);
      EXPECT_EQ(kept.amountText.Get()->ActiveSelf(), !c.isNew);
    }
  }
}
