/*
 * Finds an item's upgrade record by data id, combines it with the item's level to give prices and
 * stats, and raises the level with or without payment. Construct must come first, as it builds the
 * id map behind the record lookups. The paid path runs from TryPurchaseMaxUpgrade through
 * TryPurchaseUpgrade, which asks CanUpgrade, pays and calls Upgrade. Level changes made here end
 * in SetLevel, which saves the items and raises OnUpgraded.
 */
#include "Gear/Basics/EquipmentsUpgradeManager.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Services/Rewards/Specifics/ItemReward.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Gear {

// An item without an id attribute gives an empty string. Construct admits no empty id to the map,
// so RequireData then throws.
std::string ItemDataIdOf(const Fundamentals::IAttributable& item) {
  const auto id = item.GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

// A missing level attribute counts as level 1, the same value SetLevel starts from when it creates
// one.
int ItemLevelOf(const Fundamentals::IAttributable& item) {
  const auto level = item.GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
  return level ? level->Value() : 1;
}

void EquipmentsUpgradeManager::Construct(Items::ItemsManager& itemsManager,
                                         std::shared_ptr<EquipmentsUpgradeConfig> upgradeConfig,
                                         Purchases::PurchasesManager& purchasesManager,
                                         Inventories::InventoriesManager& inventoriesManager) {
  _itemsManager = &itemsManager;
  _equipmentsUpgradeConfig = upgradeConfig ? std::move(upgradeConfig) : std::make_shared<EquipmentsUpgradeConfig>();
  _purchasesManager = &purchasesManager;
  _inventoriesManager = &inventoriesManager;
  // Cleared so that a repeated call does not meet its own earlier entries and report them as
  // duplicates.
  _upgrades.clear();
  for (const auto& data : _equipmentsUpgradeConfig->UpgradeDatas()) {
    if (!data) continue;
    const std::string id = data->ItemId();
    if (id.empty()) continue;
    // An emplace on an existing key changes nothing and returns false, so a duplicate id stops
    // construction instead of being dropped silently.
    if (!_upgrades.emplace(id, data).second)
      throw std::invalid_argument("EquipmentsUpgradeConfig holds two upgrade records for the item \"" + id + "\"");
  }
}

std::shared_ptr<UpgradeData> EquipmentsUpgradeManager::GetUpgradeData(const std::string& id) const {
  const auto found = _upgrades.find(id);
  return found == _upgrades.end() ? nullptr : found->second;
}

const UpgradeData& EquipmentsUpgradeManager::RequireData(const std::string& id) const {
  const auto found = _upgrades.find(id);
  if (found == _upgrades.end()) {
    Engine::Log::Error("There is no appropriate upgrade data for item \"{}\"", id);
    throw std::out_of_range("no upgrade record for the item \"" + id + "\" in EquipmentsUpgradeConfig");
  }
  return *found->second;
}

std::shared_ptr<const Items::ItemData> EquipmentsUpgradeManager::DataOf(const std::string& id) const {
  return _itemsManager ? _itemsManager->GetItemData(id) : nullptr;
}

UpgradeValues EquipmentsUpgradeManager::GetUpgradeValues(const Fundamentals::IAttributable& item) const {
  return GetUpgradeValues(ItemDataIdOf(item), ItemLevelOf(item));
}

// The level belongs to the owned item and not to its data id, so the player must own one;
// otherwise this throws.
UpgradeValues EquipmentsUpgradeManager::GetUpgradeValues(const std::string& id) const {
  const auto item = _inventoriesManager->GetItemByDataId(id);
  if (!item) throw std::out_of_range("the player owns no item \"" + id + "\" to read its upgrade from");
  return GetUpgradeValues(*item);
}

UpgradeValues EquipmentsUpgradeManager::GetUpgradeValues(const std::string& itemId, int level) const {
  // Called only for its check: it logs and throws with the item's id in the message, so the map
  // access below cannot miss.
  RequireData(itemId);
  return UpgradeValues(DataOf(itemId), _upgrades.at(itemId), level);
}

int EquipmentsUpgradeManager::GetMaxLevel(const Fundamentals::IAttributable& item) const {
  return RequireData(ItemDataIdOf(item)).MaxLevel();
}

Engine::Task<bool> EquipmentsUpgradeManager::CanUpgrade(std::shared_ptr<Fundamentals::IAttributable> item, int) {
  if (!item) co_return false;
  const UpgradeValues values = GetUpgradeValues(*item);
  // At the cap no price is asked for: with a cap of 5, level 4 goes on and level 5 stops here.
  if (values.Level >= values.MaxLevel()) co_return false;
  // The price records supply only the item ids; the amounts come from ScrollValue and SoftValue.
  const auto scrollPrice = values.ScrollItemPrice();
  const auto softPrice = values.SoftItemPrice();
  if (!scrollPrice || !softPrice) {
    Engine::Log::Error("The upgrade record of \"{}\" lacks its scroll or soft price; it cannot be upgraded",
                       ItemDataIdOf(*item));
    co_return false;
  }
  // Both are always asked, so each handler sees the question.
  const bool scrolls = co_await _purchasesManager->CanPurchase(
      std::make_shared<Purchases::ItemPrice>(scrollPrice->ItemId(), values.ScrollValue()));
  const bool soft = co_await _purchasesManager->CanPurchase(
      std::make_shared<Purchases::ItemPrice>(softPrice->ItemId(), values.SoftValue()));
  co_return scrolls && soft;
}

Engine::Task<bool> EquipmentsUpgradeManager::TryPurchaseUpgrade(std::shared_ptr<Fundamentals::IAttributable> item) {
  if (!item) co_return false;
  if (!co_await CanUpgrade(item)) co_return false;
  // Read after the await and copied, so both payments and the refund work with the same ids and
  // amounts. CanUpgrade returns true only when both prices exist, which is why they are
  // dereferenced without a test.
  const UpgradeValues values = GetUpgradeValues(*item);
  const std::string scrollId = values.ScrollItemPrice()->ItemId();
  const std::string softId = values.SoftItemPrice()->ItemId();
  const int scrolls = values.ScrollValue();
  const int soft = values.SoftValue();
  if (!co_await _purchasesManager->TryPurchase(std::make_shared<Purchases::ItemPrice>(scrollId, scrolls))) co_return false;
  if (!co_await _purchasesManager->TryPurchase(std::make_shared<Purchases::ItemPrice>(softId, soft))) {
    // The scrolls were taken for an upgrade that did not happen: give them back.
    _inventoriesManager->AddItem(scrollId, scrolls);
    co_return false;
  }
  const int before = ItemLevelOf(*item);
  Upgrade(*item);
  // True only if the level really rose, which is what keeps the loop in TryPurchaseMaxUpgrade
  // going.
  co_return ItemLevelOf(*item) > before;
}

Engine::Task<> EquipmentsUpgradeManager::TryPurchaseMaxUpgrade(std::shared_ptr<Fundamentals::IAttributable> item) {
  if (!item) co_return;
  // An upper bound that keeps the loop finite; it normally ends at the first refused purchase.
  // From level 1 with a cap of 5, four purchases can succeed and the fifth is refused at the cap.
  const int attempts = GetMaxLevel(*item) + 1;
  for (int i = 0; i < attempts; ++i)
    if (!co_await TryPurchaseUpgrade(item)) co_return;
}

// Stores the level exactly as given, without holding it to the cap, and creates the attribute if
// the item has none. It saves and raises the event even when the level stays the same.
void EquipmentsUpgradeManager::SetLevel(Fundamentals::IAttributable& item, int level) {
  auto attribute = item.GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
  if (!attribute) {
    attribute = std::make_shared<Fundamentals::LevelAttribute>(1);
    item.AddAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>(nullptr, attribute);
  }
  attribute->SetValue(level);
  _inventoriesManager->ProvideItemsToDatabase();
  OnUpgraded.Raise();
}

void EquipmentsUpgradeManager::Upgrade(Fundamentals::IAttributable& item, int desiredLevel) {
  const int max = GetMaxLevel(item);
  const int current = ItemLevelOf(item);
  // Zero asks for one step up, held at the cap: with a cap of 5, level 3 becomes 4 and level 5
  // stays 5. A nonzero level is passed on unchanged.
  SetLevel(item, desiredLevel != 0 ? desiredLevel : (current < max ? current + 1 : max));
}

void EquipmentsUpgradeManager::MaxUpgrade(Fundamentals::IAttributable& item) { SetLevel(item, GetMaxLevel(item)); }

int EquipmentsUpgradeManager::GetTotalSoftCost(const Items::Item& item) const {
  return GetUpgradeValues(ItemDataIdOf(item), ItemLevelOf(item)).GetSoftMultipleValue();
}

Rewards::ItemReward EquipmentsUpgradeManager::GetTotalScrollCosts(const Items::Item& item) const {
  const std::string id = ItemDataIdOf(item);
  // The item id is taken from the level 1 price and the amount from the present level. Without a
  // scroll price the reward carries an empty id.
  const auto first = GetUpgradeValues(id, 1).ScrollItemPrice();
  return Rewards::ItemReward(first ? first->ItemId() : std::string(),
                             GetUpgradeValues(id, ItemLevelOf(item)).GetScrollMultipleValue());
}

float EquipmentsUpgradeManager::GetBaseDPS(const Fundamentals::IAttributable& item) const {
  const auto data = DataOf(ItemDataIdOf(item));
  std::string_view typeName;
  if (data) {
    // The tests run in a fixed order and the first match decides the type. An item without data or
    // without one of these three types keeps an empty type name.
    if (data->ContainAttribute<Fundamentals::StaticsTag, Items::PistolTypeAttribute>())
      typeName = Items::PistolTypeAttribute::kTypeName;
    else if (data->ContainAttribute<Fundamentals::StaticsTag, Items::RifleTypeAttribute>())
      typeName = Items::RifleTypeAttribute::kTypeName;
    else if (data->ContainAttribute<Fundamentals::StaticsTag, Items::UZITypeAttribute>())
      typeName = Items::UZITypeAttribute::kTypeName;
  }
  // The first pair for the type decides. A reference item that is missing or has no damage
  // attribute gives 0, while a type with no pair at all throws.
  for (const auto& [type, referenceId] : _equipmentsUpgradeConfig->GetBaseDpsItems()) {
    if (type != typeName) continue;
    const auto reference = DataOf(referenceId);
    const auto dps = reference
                         ? reference->GetAttribute<Equipments::CharacteristicsTag, Equipments::DamagePerSecondAttribute>()
                         : nullptr;
    return dps ? dps->Value() : 0.0f;
  }
  throw std::out_of_range("EquipmentsUpgradeConfig has no reference damage per second for the weapon type of \"" +
                          ItemDataIdOf(item) + "\"");
}

}  // namespace Implementations::Gear
