/*
 * Exercises upgrading, wearing and rating equipment over real inventories, purchases and an
 * in-memory storage. Wardrobe ties it together: its constructor only fills the configs, Start
 * wires the managers in order of dependency, and a test may change configs or plant a saved record
 * between the two. Payments pass through a price handler that can be told to fail, and levels can
 * be set directly, without paying. The expected figures follow from the small numbers given to
 * Equipment, Price and Record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaxLevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsManager.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Gear/Installers/GearTypes.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Items/Specifics/Attributes/StorageTypeAttribute.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Purchases/Basics/PurchasesService.h"
#include "Purchases/Basics/UpgradePrice.h"
#include "Purchases/Specifics/Handlers/ItemPriceHandler.h"
#include "Services/Rewards/Specifics/ItemReward.h"
#include "Support/EconomyWorld.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;

namespace {

using Services::Purchases::IPrice;

/// Pays item prices from the inventories, but refuses to pay the kind `refusedId` even when
/// it answered that it could (the currency went elsewhere between the check and the payment).
class RefusingItemPrices : public Services::Purchases::PriceHandler<Purchases::ItemPrice> {
 public:
  // The wrapped handler does the real work on the same inventories, so payments that are not
  // refused change the real amounts.
  explicit RefusingItemPrices(Inventories::InventoriesManager& inventories) { _inner.Construct(inventories); }
  std::string refusedId;
  std::shared_ptr<Services::Purchases::IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price) override {
    return _inner.GetPriceStatus(price);
  }
  // The check is passed on unchanged even for the refused kind; that is what lets a payment fail
  // after its check has succeeded.
  Engine::Task<bool> CanPurchase(std::shared_ptr<IPrice> price) override { return _inner.CanPurchase(price); }
  Engine::Task<bool> TryPurchase(std::shared_ptr<IPrice> price) override {
    // A price of another class gives null here and goes on to the wrapped handler.
    const auto* item = dynamic_cast<const Purchases::ItemPrice*>(price.get());
    if (item && item->ItemId() == refusedId) return Refuse();
    return _inner.TryPurchase(price);
  }

 private:
  // TryPurchase is an ordinary function that returns a task, so the refusal needs a coroutine of
  // its own to produce a task with the result false.
  static Engine::Task<bool> Refuse() { co_return false; }
  Purchases::ItemPriceHandler _inner;
};

// Builds a kind with one type marker and one characteristic. The stat is the figure at level 1,
// from which upgrades grow: a damage per second of 10 with a share of 0.25 becomes 12.5 at level
// 2.
template <class TType, class TStat>
std::shared_ptr<Items::ItemData> Equipment(const std::string& id, float stat) {
  auto data = TestSupport::MakeItemData(id, Items::StorageType::NonStackable);
  data->AddAttribute<Fundamentals::StaticsTag, TType>();
  auto value = std::make_shared<TStat>();
  value->SetMaxValue(stat);
  value->SetValue(stat);
  data->AddAttribute<Equipments::CharacteristicsTag, TStat>(nullptr, value);
  return data;
}

// The upgrade from level n costs amount + step * (n - 1). With amount 5 and step 3 the levels 1 to
// 4 cost 5, 8, 11 and 14.
std::shared_ptr<Purchases::UpgradePrice> Price(const std::string& itemId, int amount, int step) {
  return std::make_shared<Purchases::UpgradePrice>(itemId, amount, step);
}

/// Scroll price a = 5, s = 3; soft price a = 100, s = 50; up to level `maxLevel`.
std::shared_ptr<Gear::UpgradeData> Record(const std::string& itemId, float modifier, int maxLevel = 5) {
  auto record = std::make_shared<Gear::UpgradeData>();
  record->AddAttribute<Fundamentals::StaticsTag, Items::ItemAttribute>(nullptr, std::make_shared<Items::ItemAttribute>(itemId));
  auto max = std::make_shared<Fundamentals::MaxLevelAttribute>();
  max->SetMaxValue(maxLevel);
  max->SetValue(maxLevel);
  record->AddAttribute<Fundamentals::StaticsTag, Fundamentals::MaxLevelAttribute>(nullptr, max);
  // The share of the base stat that one level adds: 0.25 of 10 is 2.5 per level, and a share of 0
  // keeps the stat the same at any level.
  auto share = std::make_shared<Equipments::PlayerStatsModifierAttribute>();
  share->SetMaxValue(modifier);
  share->SetValue(modifier);
  record->AddAttribute<Fundamentals::StaticsTag, Equipments::PlayerStatsModifierAttribute>(nullptr, share);
  auto scrolls = std::make_shared<Gear::ScrollsPriceAttribute>();
  scrolls->SetValue(Price("Weapon Scroll", 5, 3));
  record->AddAttribute<Fundamentals::StaticsTag, Gear::ScrollsPriceAttribute>(nullptr, scrolls);
  auto soft = std::make_shared<Gear::SoftPriceAttribute>();
  soft->SetValue(Price("Bucks", 100, 50));
  record->AddAttribute<Fundamentals::StaticsTag, Gear::SoftPriceAttribute>(nullptr, soft);
  return record;
}

/// The player's wardrobe over the real inventories and purchases: a pistol (damage per second
/// 10, reference 10), a rifle (10), armour (health 10.9), a cap (5.9) and a bag (x1.25), each
/// with an upgrade record (stat share 0.25, the bag's 0), the slots under "Equipments" with the
/// pistol as starting weapon.
struct Wardrobe {
  // Fills the configs and starts nothing, so a test can still replace records, references or
  // stored files before Start. The owned items become the starting contents of the inventory
  // "Main", one entry per pair.
  explicit Wardrobe(std::vector<std::pair<std::string, int>> owned = {{"Bucks", 1000}, {"Weapon Scroll", 100},
                                                                      {"Pistol", 1}}) {
    Gear::RegisterGearTypes(Engine::TypeRegistry::Instance());
    world.itemsConfig->SetItemsDatas(
        {TestSupport::MakeItemData("Bucks", Items::StorageType::Stackable),
         TestSupport::MakeItemData("Weapon Scroll", Items::StorageType::Stackable),
         Equipment<Items::PistolTypeAttribute, Equipments::DamagePerSecondAttribute>("Pistol", 10),
         Equipment<Items::RifleTypeAttribute, Equipments::DamagePerSecondAttribute>("Rifle", 10),
         Equipment<Items::ArmorTypeAttribute, Equipments::HealthAttribute>("Armor", 10.9f),
         Equipment<Items::HatTypeAttribute, Equipments::HealthAttribute>("Cap", 5.9f),
         Equipment<Items::BagTypeAttribute, Equipments::DPSModifierAttribute>("Bag", 1.25f)});
    world.items.Construct(world.itemsConfig);
    std::vector<Inventories::ItemParameters> initial;
    for (const auto& [id, amount] : owned) initial.push_back({id, amount});
    world.inventoriesConfig->SetInitialItems({{"Main", initial}});
    upgradeConfig->SetUpgradeDatas({Record("Pistol", 0.25f), Record("Rifle", 0.25f), Record("Armor", 0.25f),
                                    Record("Cap", 0.25f), Record("Bag", 0.0f)});
    // The reference of a weapon type is the weapon its damage is measured against. Pistol and
    // rifle are their own references, so at level 1 the ratio is 10 / 10 = 1.
    upgradeConfig->SetBaseDpsItems({{std::string(Items::PistolTypeAttribute::kTypeName), "Pistol"},
                                    {std::string(Items::RifleTypeAttribute::kTypeName), "Rifle"}});
    // The saved slots end up in the storage under this key, as the file "Equipments.database".
    equipmentsConfig->SetEquipmentsDatabaseKey("Equipments");
    equipmentsConfig->SetEquipmentsInventoryId("Main");
    // The starting slot names a kind, "Pistol"; once an item is worn, the slot holds the unique id
    // of that item.
    auto startingWeapon = std::make_shared<Gear::MainWeaponAttribute>();
    startingWeapon->SetValue("Pistol");
    equipmentsConfig->SetInitialEquipmentAttributes({startingWeapon});
  }

  // The order matters, since a later Construct takes objects prepared above it: the price handler
  // needs the inventories, the purchases need the service with its handler, the upgrades need the
  // purchases, and the stats need both upgrades and equipments. The handler exists only after this
  // call, so a refused kind has to be set afterwards.
  void Start() {
    world.Start();
    prices = std::make_shared<RefusingItemPrices>(world.inventories);
    purchasesService.Construct({prices});
    purchases.Construct(purchasesService);
    upgrades.Construct(world.items, upgradeConfig, purchases, world.inventories);
    equipments.Construct(upgrades, world.database, equipmentsConfig, world.inventories);
    equipments.PostInitialize();
    stats.Construct(world.items, upgrades, equipments);
  }

  // Runs the world one frame at a time until the task ends, for at most 60 frames, so a stuck task
  // is reported and does not hang the loop. EXPECT is used because gtest's ASSERT macros work only
  // in functions that return void.
  bool Await(const Engine::Task<bool>& task) {
    for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) world.Settle(1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  /// The first owned item of the kind (added first when `add`).
  std::shared_ptr<Items::Item> Own(const std::string& id, bool add = true) {
    if (add) world.inventories.AddItem(id, 1);
    // The list is searched from the back, so among several items of a kind the last in the list is
    // returned. Null means that none is owned; callers that dereference the result must know the
    // item is there.
    auto items = world.inventories.GetItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if ((*it)->DataId() == id) return *it;
    return nullptr;
  }
  // Writes the level directly, with no payment and no check against the top level. The item must
  // already have a level attribute.
  void SetLevel(Items::Item& item, int level) {
    item.GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>()->SetValue(level);
  }
  // The world settles first, so that a save still under way can reach the storage before it is
  // read. With no file the result is empty text.
  std::string SavedRecord() {
    world.Settle();
    return world.storage.files.count("Equipments.database") ? world.storage.files.at("Equipments.database") : "";
  }

  // Members are destroyed in reverse order, so the world, declared first, outlives the managers
  // that were given its inventories and database.
  TestSupport::EconomyWorld world;
  std::shared_ptr<Gear::EquipmentsUpgradeConfig> upgradeConfig = std::make_shared<Gear::EquipmentsUpgradeConfig>();
  std::shared_ptr<Gear::EquipmentsConfig> equipmentsConfig = std::make_shared<Gear::EquipmentsConfig>();
  std::shared_ptr<RefusingItemPrices> prices;
  Services::Purchases::PurchasesService purchasesService;
  Purchases::PurchasesManager purchases;
  Gear::EquipmentsUpgradeManager upgrades;
  Gear::EquipmentsManager equipments;
  Gear::StatsManager stats;
};

TEST(UpgradeValuesTest, PricesStatsAndRefundsFollowTheLevel) {
  Wardrobe wardrobe;
  wardrobe.Start();
  struct Case {
    int level;
    int scrolls, soft;              // the next upgrade's prices
    int scrollsSoFar, softSoFar;    // what the upgrades up to the level cost
    float stat;
  };
  // Worked for level 4: the next upgrade costs 5 + 3 * 3 = 14 scrolls and 100 + 3 * 50 = 250
  // bucks. The three upgrades so far cost 5 + 8 + 11 = 24 and 100 + 150 + 200 = 450. The stat is
  // 10 + 3 * 2.5 = 17.5.
  for (const Case& c : {Case{1, 5, 100, 0, 0, 10.0f}, Case{2, 8, 150, 5, 100, 12.5f}, Case{4, 14, 250, 24, 450, 17.5f}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const Gear::UpgradeValues values = wardrobe.upgrades.GetUpgradeValues("Pistol", c.level);
    EXPECT_EQ(values.ScrollValue(), c.scrolls);
    EXPECT_EQ(values.SoftValue(), c.soft);
    EXPECT_EQ(values.GetScrollMultipleValue(), c.scrollsSoFar);
    EXPECT_EQ(values.GetSoftMultipleValue(), c.softSoFar);
    EXPECT_FLOAT_EQ(values.StatValue(), c.stat);
    EXPECT_FLOAT_EQ(values.StatIncrementValue(), 2.5f);
    // The cases share one wardrobe and one pistol, so the level is set anew in each. The refund
    // figures come from the item's own level and must agree with the sums for that level; at level
    // 1 nothing was spent and the refund is 0.
    auto pistol = wardrobe.Own("Pistol", false);
    wardrobe.SetLevel(*pistol, c.level);
    EXPECT_EQ(wardrobe.upgrades.GetTotalSoftCost(*pistol), c.softSoFar);
    const Rewards::ItemReward refund = wardrobe.upgrades.GetTotalScrollCosts(*pistol);
    EXPECT_EQ(refund.ItemId(), "Weapon Scroll");
    EXPECT_EQ(refund.Amount(), c.scrollsSoFar);
  }
}

TEST(EquipmentsUpgradeTest, AnUpgradePaysBothPricesOrNothing) {
  struct Case {
    const char* name;
    int bucks, scrolls;
    std::string refusedId;  // a payment that fails after its check passed
    bool upgraded;
    int bucksAfter, scrollsAfter;
  };
  // The first upgrade costs 100 bucks and 5 scrolls, which leaves 900 and 95; 4 scrolls are one
  // too few. In the last two cases one payment goes through its check and then fails. Whichever
  // price is paid first, both amounts must be back where they started, so a half-made payment has
  // to be returned.
  for (const Case& c : {Case{"both paid", 1000, 100, "", true, 900, 95},
                        Case{"too few bucks", 50, 100, "", false, 50, 100},
                        Case{"too few scrolls", 1000, 4, "", false, 1000, 4},
                        Case{"the soft payment fails after its check", 1000, 100, "Bucks", false, 1000, 100},
                        Case{"the scroll payment fails after its check", 1000, 100, "Weapon Scroll", false, 1000, 100}}) {
    SCOPED_TRACE(c.name);
    // A new wardrobe per case, since a successful upgrade changes both the amounts and the level.
    Wardrobe wardrobe({{"Bucks", c.bucks}, {"Weapon Scroll", c.scrolls}, {"Pistol", 1}});
    wardrobe.Start();
    wardrobe.prices->refusedId = c.refusedId;
    auto pistol = wardrobe.Own("Pistol", false);
    EXPECT_EQ(wardrobe.Await(wardrobe.upgrades.TryPurchaseUpgrade(pistol)), c.upgraded);
    EXPECT_EQ(Gear::ItemLevelOf(*pistol), c.upgraded ? 2 : 1);
    EXPECT_EQ(wardrobe.world.inventories.GetItemAmountByDataId("Bucks"), c.bucksAfter);
    EXPECT_EQ(wardrobe.world.inventories.GetItemAmountByDataId("Weapon Scroll"), c.scrollsAfter);
  }
}

TEST(EquipmentsUpgradeTest, TheHighestLevelIsNeverPaidFor) {
  Wardrobe wardrobe;
  wardrobe.Start();
  auto pistol = wardrobe.Own("Pistol", false);
  // From level 3 two upgrades remain up to the top level 5. They cost 100 + 2 * 50 = 200 and 100 +
  // 3 * 50 = 250 bucks, so 550 of 1000 are left.
  wardrobe.SetLevel(*pistol, 3);
  // Await takes a task with a bool, so a small coroutine wraps the call. The closure is a
  // temporary that lives until the end of this whole statement, and its captures therefore stay
  // valid while Await runs the world. Keeping the task and awaiting it in a later statement would
  // leave the coroutine with a destroyed closure.
  wardrobe.Await([&]() -> Engine::Task<bool> {
    co_await wardrobe.upgrades.TryPurchaseMaxUpgrade(pistol);
    co_return true;
  }());
  EXPECT_EQ(Gear::ItemLevelOf(*pistol), 5);
  EXPECT_EQ(wardrobe.world.inventories.GetItemAmountByDataId("Bucks"), 1000 - 200 - 250);
  EXPECT_FALSE(wardrobe.Await(wardrobe.upgrades.CanUpgrade(pistol)));
  EXPECT_FALSE(wardrobe.Await(wardrobe.upgrades.TryPurchaseUpgrade(pistol)));
  EXPECT_EQ(wardrobe.world.inventories.GetItemAmountByDataId("Bucks"), 550) << "nothing is paid at the top";
}

TEST(EquipmentsUpgradeTest, AKindWithoutARecordNamesItself) {
  Wardrobe wardrobe;
  // Replaced before Start, so the managers are built with the pistol owned and worn but without an
  // upgrade record. The plain lookup answers null for it, while the values, which cannot be worked
  // out without a record, throw.
  wardrobe.upgradeConfig->SetUpgradeDatas({Record("Rifle", 0.25f)});
  wardrobe.Start();
  EXPECT_EQ(wardrobe.upgrades.GetUpgradeData("Pistol"), nullptr);
  EXPECT_THROW(wardrobe.upgrades.GetUpgradeValues("Pistol", 1), std::out_of_range);
  // Both calls stand inside the check, so it holds whether the duplicate is noticed when the
  // records are set or when the manager is constructed.
  EXPECT_THROW(wardrobe.upgradeConfig->SetUpgradeDatas({Record("Rifle", 0.25f), Record("Rifle", 0.5f)});
               wardrobe.upgrades.Construct(wardrobe.world.items, wardrobe.upgradeConfig, wardrobe.purchases,
                                           wardrobe.world.inventories),
               std::invalid_argument);
}

TEST(StatsManagerTest, FiguresOfTheWornItems) {
  Wardrobe wardrobe;
  wardrobe.Start();
  // Only the starting pistol is worn. Without a bag the modifier is the neutral 1, shown as 0%,
  // and the damage stays at 10.
  EXPECT_FLOAT_EQ(wardrobe.stats.GetDps(), 10.0f);
  EXPECT_FLOAT_EQ(wardrobe.stats.GetBagModifier(), 1.0f) << "no bag";
  EXPECT_EQ(wardrobe.stats.GetBagModifierInPercentString(), "0%");
  EXPECT_FLOAT_EQ(wardrobe.stats.GetDpsWithModifiers(), 10.0f);
  EXPECT_EQ(wardrobe.stats.GetEquipmentHp(), 0);

  wardrobe.equipments.EquipItem<Gear::ArmorAttribute>(wardrobe.Own("Armor")->UniqueId());
  wardrobe.equipments.EquipItem<Gear::HatAttribute>(wardrobe.Own("Cap")->UniqueId());
  wardrobe.equipments.EquipItem<Gear::BagAttribute>(wardrobe.Own("Bag")->UniqueId());
  // Cutting each item first gives 10 + 5 = 15; cutting the sum 16.8 would give 16, so the order of
  // rounding shows here.
  EXPECT_EQ(wardrobe.stats.GetEquipmentHp(), 15) << "10.9 and 5.9 are each cut to a whole number";
  EXPECT_FLOAT_EQ(wardrobe.stats.GetBagModifier(), 1.25f);
  EXPECT_EQ(wardrobe.stats.GetBagModifierInPercentString(), "25%");
  // The bag multiplies the weapon's damage: 10 * 1.25 = 12.5. Its percentage is the part above 1,
  // so 1.25 reads as 25%.
  EXPECT_FLOAT_EQ(wardrobe.stats.GetDpsWithModifiers(), 12.5f);
  EXPECT_FLOAT_EQ(wardrobe.stats.GetSkillsScale(), 1.25f) << "at its reference the weapon scales by the bag alone";

  // The worn pistol is raised without being equipped again, so the stats must read its current
  // level: 10 + 2 * 2.5 = 15. The scale is the ratio to the reference times the bag, 15 / 10 *
  // 1.25 = 1.875.
  wardrobe.SetLevel(*wardrobe.Own("Pistol", false), 3);
  EXPECT_FLOAT_EQ(wardrobe.stats.GetDps(), 15.0f);
  EXPECT_FLOAT_EQ(wardrobe.stats.GetSkillsScale(), 1.875f);
}

TEST(StatsManagerTest, NoWeaponOrNoReferenceKeepsTheFiguresFinite) {
  {
    // Without a pistol in the inventory the starting slot has nothing to hold, so damage is 0 and
    // the scale falls back to 1.
    Wardrobe wardrobe({{"Bucks", 0}});
    wardrobe.Start();
    EXPECT_FLOAT_EQ(wardrobe.stats.GetDps(), 0.0f);
    EXPECT_FLOAT_EQ(wardrobe.stats.GetDpsWithModifiers(), 0.0f);
    EXPECT_FLOAT_EQ(wardrobe.stats.GetSkillsScale(), 1.0f) << "no main weapon";
  }
  {
    Wardrobe zero;
    // The armour has health but no damage per second, so as a reference for pistols it would make
    // the divisor 0.
    zero.upgradeConfig->SetBaseDpsItems({{std::string(Items::PistolTypeAttribute::kTypeName), "Armor"}});
    zero.Start();
    EXPECT_FLOAT_EQ(zero.stats.GetSkillsScale(), 1.0f) << "a reference without damage per second divides by nothing";
  }
  {
    Wardrobe unmapped;
    unmapped.upgradeConfig->SetBaseDpsItems({});
    unmapped.Start();
    EXPECT_FLOAT_EQ(unmapped.stats.GetSkillsScale(), 1.0f) << "a weapon type without a reference";
  }
}

TEST(EquipmentsManagerTest, EquippingRaisesItsEventsInOrderAndMovesTheMarker) {
  Wardrobe wardrobe;
  wardrobe.Start();
  auto pistol = wardrobe.Own("Pistol", false);
  auto rifle = wardrobe.Own("Rifle");
  // The pistol is equipped explicitly before the subscriptions, so that its own events are not
  // recorded and the slot is known to hold it.
  wardrobe.equipments.EquipItem<Gear::MainWeaponAttribute>(pistol->UniqueId());
  auto slot = wardrobe.equipments.GetSlot(Gear::MainWeaponAttribute::StaticClass());
  std::vector<std::string> order;
  wardrobe.equipments.OnItemUnequipped.Subscribe([&](Gear::EquipmentAttribute& s) { order.push_back("unequipped " + s.Value()); });
  wardrobe.equipments.OnEquipmentChanged.Subscribe([&](Gear::EquipmentAttribute& s) { order.push_back("changed " + s.Value()); });
  slot->OnChanged.Subscribe([&](Fundamentals::IAttribute&) { order.push_back("slot " + slot->Value()); });
  slot->OnValueChanged.Subscribe([&](const std::string& v) { order.push_back("value " + v); });
  wardrobe.equipments.OnItemEquipped.Subscribe([&](Gear::EquipmentAttribute& s) { order.push_back("equipped " + s.Value()); });

  wardrobe.equipments.EquipItem<Gear::MainWeaponAttribute>(rifle->UniqueId());
  // The first two events still see the pistol's id, so a listener can tell what is being taken
  // off. Then the slot changes, and its own OnChanged comes before OnValueChanged, both with the
  // new id in place. The last two events report the rifle.
  const std::string p = pistol->UniqueId(), r = rifle->UniqueId();
  EXPECT_EQ(order, (std::vector<std::string>{"unequipped " + p, "changed " + p, "slot " + r, "value " + r,
                                             "equipped " + r, "changed " + r}));
  // The marker sits on the item and not on the slot, so it has to leave the old item as well as
  // reach the new one.
  EXPECT_FALSE((pistol->ContainAttribute<Fundamentals::DynamicsTag, Units::SelectedEffectAttribute>()));
  EXPECT_TRUE((rifle->ContainAttribute<Fundamentals::DynamicsTag, Units::SelectedEffectAttribute>()));
  EXPECT_NE(wardrobe.SavedRecord().find(r), std::string::npos);

  order.clear();
  // The manager's four events are raised again, now all with the same id, while the two events of
  // the slot are missing because its value stays the same.
  wardrobe.equipments.EquipItem<Gear::MainWeaponAttribute>(r);
  EXPECT_EQ(order, (std::vector<std::string>{"unequipped " + r, "changed " + r, "equipped " + r, "changed " + r}))
      << "the same item again: the slot itself does not change";

  order.clear();
  // Both calls must be ignored without an event: one names an id that is not in the inventory, the
  // other an owned item for a class that has no slot.
  wardrobe.equipments.EquipItem<Gear::MainWeaponAttribute>("not owned");
  wardrobe.equipments.EquipItem<Gear::SecondWeaponAttribute>(p);
  EXPECT_TRUE(order.empty()) << "an item not owned, a class with no slot";

  // Unequipping takes the marker off the item but leaves the id in the slot, so the slot's item
  // can still be found. Code that asks whether an item is marked as worn must look at the marker.
  wardrobe.equipments.UnequipItem<Gear::MainWeaponAttribute>();
  EXPECT_EQ(wardrobe.equipments.GetEquippedItem<Gear::MainWeaponAttribute>(), rifle) << "the slot keeps its id";
  EXPECT_FALSE((rifle->ContainAttribute<Fundamentals::DynamicsTag, Units::SelectedEffectAttribute>()));
  EXPECT_EQ(wardrobe.equipments.GetEquippedItemId<Gear::HatAttribute>(), "") << "never null";
}

TEST(EquipmentsManagerTest, TheRecordIsSeededReadAndRefusedSafely) {
  struct Case {
    const char* name;
    const char* record;  // null: a first start
    bool keptAside;
    bool wearsPistol;
  };
  for (const Case& c : {
           // Three outcomes are told apart. With no record the starting weapon is put on. A
           // readable record is respected, even when its slot is empty or names a class that is
           // not a slot, so the pistol is not worn. A record that cannot be read is kept under
           // another name, and the player starts with the pistol again.
           Case{"first start", nullptr, false, true},
           Case{"saved empty slots", "{\"$type\":\"x\",\"$values\":[{\"$type\":\"Implementations.Gear.MainWeaponAttribute, Game\",\"_value\":null}]}", false, false},
           Case{"a second weapon is not a slot", "{\"$values\":[{\"$type\":\"Implementations.Gear.SecondWeaponAttribute, Game\",\"_value\":\"x\"}]}", false, false},
           Case{"not JSON", "not a record {", true, true},
           Case{"a class no slot is", "{\"$values\":[{\"$type\":\"Engine.GameObject, Engine\",\"_value\":\"x\"}]}", true, true},
           Case{"a number for an id", "{\"$values\":[{\"$type\":\"Implementations.Gear.BagAttribute, Game\",\"_value\":7}]}", true, true},
       }) {
    SCOPED_TRACE(c.name);
    Wardrobe wardrobe;
    // The record has to be in the storage before Start, because the equipment manager reads it
    // while starting. A null record leaves the storage without the file.
    if (c.record) wardrobe.world.storage.files["Equipments.database"] = c.record;
    wardrobe.Start();
    const auto pistol = wardrobe.Own("Pistol", false);
    EXPECT_EQ(wardrobe.equipments.GetEquippedItem<Gear::MainWeaponAttribute>() == pistol, c.wearsPistol);
    // The bag slot comes first in the written record, whatever was planted. For the planted
    // records that list just the weapon slot, this also shows that the file was written anew with
    // the other slots.
    const std::string record = wardrobe.SavedRecord();
    EXPECT_NE(record.find("\"$values\":[{\"$type\":\"Implementations.Gear.BagAttribute, Game\""), std::string::npos)
        << "the record is written in slot order: " << record;
    // Counts files whose name begins with "Equipments" other than the record itself; rfind with
    // position 0 matches only at the start of the name. The exact name of the kept copy is left
    // open.
    int aside = 0;
    for (const auto& [name, text] : wardrobe.world.storage.files)
      if (name != "Equipments.database" && name.rfind("Equipments", 0) == 0) ++aside;
    EXPECT_EQ(aside > 0, c.keptAside);
  }
}

TEST(EquipmentsManagerTest, AStartingItemThePlayerLacksLeavesItsSlotEmpty) {
  // The config still names the pistol as starting weapon, but the inventory holds only bucks, so
  // there is no item to wear and the slot is saved as null.
  Wardrobe wardrobe({{"Bucks", 10}});
  wardrobe.Start();
  EXPECT_EQ(wardrobe.equipments.GetEquippedItem<Gear::MainWeaponAttribute>(), nullptr);
  EXPECT_NE(wardrobe.SavedRecord().find("\"_value\":null"), std::string::npos) << "the record is still written";
}

TEST(EquipmentsManagerTest, TheBestItemsAreTheStrongestEarliestOnes) {
  Wardrobe wardrobe;
  wardrobe.Start();
  auto pistol = wardrobe.Own("Pistol", false);
  auto rifle = wardrobe.Own("Rifle");
  EXPECT_EQ(wardrobe.equipments.GetBestItemId<Items::WeaponTypeAttribute>(), pistol->UniqueId())
      << "equal stats: the earlier item";
  // At level 2 the rifle has 12.5 against the pistol's 10. Before that both had 10 and the earlier
  // item won, so a later one must be strictly stronger to replace it.
  wardrobe.SetLevel(*rifle, 2);
  EXPECT_EQ(wardrobe.equipments.GetBestItemId<Items::WeaponTypeAttribute>(), rifle->UniqueId());
  EXPECT_EQ(wardrobe.equipments.GetBestItemId<Items::BagTypeAttribute>(), "") << "no bag owned";
  EXPECT_TRUE(wardrobe.equipments.CanEquipBestItems());
  // Afterwards the offer has to disappear: the rifle is worn, and the pistol left in the inventory
  // is weaker and does not bring it back.
  wardrobe.equipments.EquipBestItems();
  EXPECT_EQ(wardrobe.equipments.GetEquippedItem<Gear::MainWeaponAttribute>(), rifle);
  EXPECT_FALSE(wardrobe.equipments.CanEquipBestItems()) << "the best are worn";

}

TEST(EquipmentsManagerTest, WithEveryItemWornTheBestAreNotOffered) {
  Wardrobe wardrobe;
  wardrobe.Start();
  // The rifle at level 2 has 12.5 against the worn pistol's 10, so there is something better to
  // put on although the bag slot is already filled.
  auto rifle = wardrobe.Own("Rifle");
  wardrobe.SetLevel(*rifle, 2);
  wardrobe.equipments.EquipItem<Gear::BagAttribute>(wardrobe.Own("Bag")->UniqueId());
  EXPECT_TRUE(wardrobe.equipments.CanEquipBestItems()) << "the better rifle lies unworn";
  // With the rifle gone only pistol and bag remain as equipment, and both are worn. The bucks and
  // scrolls are still owned but are not equipment, so they must not count as unworn items.
  wardrobe.world.inventories.RemoveItem(rifle);
  EXPECT_FALSE(wardrobe.equipments.CanEquipBestItems()) << "every owned equipment item is worn";
}

}  // namespace
