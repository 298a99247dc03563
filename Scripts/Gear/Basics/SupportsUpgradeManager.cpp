/*
 * Raises support levels against two payments and carries the result over to support units. The
 * level lives on the owned support item, while prices, scales and statuses come from the
 * configuration's records, so a getter combines the two at each call. `TryUpgrade` runs
 * `CanUpgrade` first and relies on its answer when it uses the next record and its prices.
 * `ApplyMetaUpgradeStatus` writes the scale at once and leaves the statuses to the detached
 * coroutine `ApplyWhenArmed`, because they need the unit's main device.
 */
#include "Gear/Basics/SupportsUpgradeManager.h"

#include <stdexcept>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/UsableDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Attributes/SupportUpgradeStatusIdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Gear/Specifics/Attributes/UpgradeStatsModifierAttribute.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Units/Basics/UnitData.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Gear {
namespace {

// A null record and a record without the attribute both give 1, the neutral multiplier.
float ModifierOf(const std::shared_ptr<UpgradeData>& record) {
  const auto modifier = record ? record->GetAttribute<Fundamentals::StaticsTag, UpgradeStatsModifierAttribute>() : nullptr;
  return modifier ? modifier->Value() : 1.0f;
}

std::shared_ptr<Services::Purchases::IPrice> SoftPriceOf(const UpgradeData& record) {
  const auto price = record.GetAttribute<Fundamentals::StaticsTag, SoftPriceAttribute>();
  return price ? price->Value() : nullptr;
}

// A price of another type counts as no shards price: the callers need the item id and amount that
// `ItemPrice` carries.
std::shared_ptr<Purchases::ItemPrice> ShardsPriceOf(const UpgradeData& record) {
  const auto price = record.GetAttribute<Fundamentals::StaticsTag, ShardsPriceAttribute>();
  return price ? std::dynamic_pointer_cast<Purchases::ItemPrice>(price->Value()) : nullptr;
}

}  // namespace

void SupportsUpgradeManager::Construct(std::shared_ptr<SupportsUpgradeConfig> upgradeConfig,
                                       Purchases::PurchasesManager& purchasesManager,
                                       Inventories::InventoriesManager& inventoriesManager) {
  // A null configuration becomes an empty one, so the lookups can dereference it; each support id
  // is then simply unknown.
  _supportsUpgradeConfig = upgradeConfig ? std::move(upgradeConfig) : std::make_shared<SupportsUpgradeConfig>();
  _purchasesManager = &purchasesManager;
  _inventoriesManager = &inventoriesManager;
}

// The reference stays valid after the local pointer goes, because the configuration still holds
// the entry; it must not be kept past a replacement of that data.
const SupportUpgradeData& SupportsUpgradeManager::Require(const std::string& itemId) const {
  const auto data = _supportsUpgradeConfig->Find(itemId);
  if (!data) throw std::out_of_range("SupportsUpgradeConfig has no levels for the support item \"" + itemId + "\"");
  return *data;
}

std::shared_ptr<Items::Item> SupportsUpgradeManager::Owned(const std::string& itemId) const {
  // A stackable entry stays at amount 0 after its last copy went: that is not owning it.
  if (_inventoriesManager->GetItemAmountByDataId(itemId) < 1) return nullptr;
  return _inventoriesManager->GetItemByDataId(itemId);
}

int SupportsUpgradeManager::GetUpgradeLevel(const std::string& itemId) const {
  const auto item = Owned(itemId);
  return item ? ItemLevelOf(*item) : 0;
}

int SupportsUpgradeManager::GetMaxLevel(const std::string& itemId) const {
  return static_cast<int>(Require(itemId).UpgradeDatas().size());
}

bool SupportsUpgradeManager::IsMaxUpgrade(const std::string& itemId) const {
  // Ownership is tested first: an item not owned answers false without reaching `GetMaxLevel`,
  // which throws for an unknown id.
  return Owned(itemId) && GetUpgradeLevel(itemId) == GetMaxLevel(itemId);
}

std::shared_ptr<UpgradeData> SupportsUpgradeManager::GetUpgradeDataByLevel(const std::string& itemId, int level) const {
  const auto& datas = Require(itemId).UpgradeDatas();
  // Without records the upper bound below would be -1, under the lower bound, which `std::clamp`
  // does not allow.
  if (datas.empty()) return nullptr;
  // Levels count from 1 and indexes from 0, and levels outside the range take the nearest record.
  // With 5 records, level 0 gives index 0, level 3 gives index 2 and level 6 gives index 4.
  const int index = std::clamp(level - 1, 0, static_cast<int>(datas.size()) - 1);
  return datas[static_cast<std::size_t>(index)];
}

std::shared_ptr<UpgradeData> SupportsUpgradeManager::GetUpgradeData(const std::string& itemId) const {
  return GetUpgradeDataByLevel(itemId, GetUpgradeLevel(itemId));
}

std::shared_ptr<UpgradeData> SupportsUpgradeManager::GetNextUpgradeData(const std::string& itemId) const {
  return GetUpgradeDataByLevel(itemId, GetUpgradeLevel(itemId) + 1);
}

float SupportsUpgradeManager::GetStatsModifier(const std::string& itemId) const { return ModifierOf(GetUpgradeData(itemId)); }

float SupportsUpgradeManager::GetNextStatsModifier(const std::string& itemId) const {
  return ModifierOf(GetNextUpgradeData(itemId));
}

// One record per status entry, so a level past the last record repeats the last one.
std::vector<std::shared_ptr<UpgradeData>> SupportsUpgradeManager::GetImposedStatusDatas(const std::string& itemId) const {
  std::vector<std::shared_ptr<UpgradeData>> records;
  for (const auto& [level, statuses] : Require(itemId).GetImposedStatuses())
    records.push_back(GetUpgradeDataByLevel(itemId, level));
  return records;
}

Engine::Task<bool> SupportsUpgradeManager::CanUpgrade(std::string itemId) {
  const auto item = Owned(itemId);
  if (!item) co_return false;
  // `Find` rather than `Require`, so an unknown id answers false instead of throwing.
  const auto data = _supportsUpgradeConfig->Find(itemId);
  if (!data) co_return false;
  const int level = ItemLevelOf(*item);
  const auto levelAttribute = item->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
  // Two ceilings apply: the level attribute's own maximum, if the item has one, and the number of
  // records. The second also keeps the index below in range.
  if ((levelAttribute && level >= levelAttribute->MaxValue()) || level >= static_cast<int>(data->UpgradeDatas().size()))
    co_return false;
  // The current level is the index of the next record: at level 2, index 2 holds the price of
  // level 3.
  const auto& next = data->UpgradeDatas()[static_cast<std::size_t>(level)];
  const auto soft = next ? SoftPriceOf(*next) : nullptr;
  const auto shards = next ? ShardsPriceOf(*next) : nullptr;
  // A missing price blocks the upgrade; it does not make it free.
  if (!soft || !shards) co_return false;
  if (!co_await _purchasesManager->CanPurchase(soft)) co_return false;
  // One copy more than the price: the support itself stays owned.
  co_return co_await _purchasesManager->CanPurchase(
      std::make_shared<Purchases::ItemPrice>(shards->ItemId(), shards->Amount() + 1));
}

Engine::Task<bool> SupportsUpgradeManager::TryUpgrade(std::string itemId) {
  if (!co_await CanUpgrade(itemId)) co_return false;
  // The item and its level are read again, since the awaited check may have let other code run.
  const auto item = Owned(itemId);
  if (!item) co_return false;
  const int level = ItemLevelOf(*item);
  const auto& next = Require(itemId).UpgradeDatas()[static_cast<std::size_t>(level)];
  const auto soft = SoftPriceOf(*next);
  // Only the price itself is paid here: for 10 shards the check asked for 11, 10 go and one copy
  // stays as the unlocked support.
  const auto shards = ShardsPriceOf(*next);
  // The shards go first: an item price can be given back when the soft payment then fails.
  if (!co_await _purchasesManager->TryPurchase(std::make_shared<Purchases::ItemPrice>(shards->ItemId(), shards->Amount())))
    co_return false;
  if (!co_await _purchasesManager->TryPurchase(soft)) {
    _inventoriesManager->AddItem(shards->ItemId(), shards->Amount());
    co_return false;
  }
  auto levelAttribute = item->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
  // An item without the attribute already counts as level 1, so the new attribute starts there.
  if (!levelAttribute) {
    levelAttribute = std::make_shared<Fundamentals::LevelAttribute>(1);
    item->AddAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>(nullptr, levelAttribute);
  }
  levelAttribute->SetValue(level + 1);
  // The level is stored on the item, so the inventories are saved; this comes before listeners
  // hear of the upgrade.
  _inventoriesManager->ProvideItemsToDatabase();
  OnUpgrade.Raise();
  // Read back from the item, so a level that did not take the new value answers false.
  co_return ItemLevelOf(*item) > level;
}

void SupportsUpgradeManager::ApplyMetaUpgradeStatus(Units::Unit& unit, const Units::UnitData& unitData) {
  const auto item = unitData.GetAttribute<Fundamentals::StaticsTag, Items::ItemAttribute>();
  if (!item || item->Value().empty()) return;
  // Tested up front because `GetStatsModifier` goes through `Require`, which would throw during a
  // spawn.
  if (!_supportsUpgradeConfig->Find(item->Value())) {
    Engine::Log::Warning("SupportsUpgradeConfig has no levels for the support item \"{}\"; \"{}\" keeps its base numbers",
                         item->Value(), unit.GetGameObject().Name());
    return;
  }
  const auto status = unitData.GetAttribute<Fundamentals::StaticsTag, Fundamentals::SupportUpgradeStatusIdAttribute>();
  // A support not owned has level 0, which is clamped to the first record, so it still gets that
  // record's modifier.
  const float modifier = GetStatsModifier(item->Value());
  auto scale = unit.GetAttribute<Gameplay::VariablesTag, Equipments::SupportMetaScaleMultiplierAttribute>();
  if (!scale) {
    scale = std::make_shared<Equipments::SupportMetaScaleMultiplierAttribute>();
    unit.AddAttribute<Gameplay::VariablesTag, Equipments::SupportMetaScaleMultiplierAttribute>(nullptr, scale);
  }
  scale->SetMaxValue(modifier);
  scale->SetValue(modifier);
  // The token ties the wait to the unit being enabled, and `Forget` lets the spawn go on without
  // it.
  ApplyWhenArmed(&unit, item->Value(), status ? status->Value() : std::string(), unit.DisableCancellationToken())
      .Forget();
}

// The strings are taken by value because the coroutine can outlive the caller's arguments.
Engine::Task<> SupportsUpgradeManager::ApplyWhenArmed(Units::Unit* unit, std::string itemId, std::string statusId,
                                                      Engine::CancellationToken token) {
  // Looks the slot up afresh at each call, as the device may arrive later; an empty slot or a
  // device that is not a `UsableDevice` counts as unarmed.
  const auto mainDevice = [unit] {
    const auto slot = unit->GetAttribute<Gameplay::VariablesTag, Combat::MainDeviceAttribute>();
    return slot ? dynamic_cast<Combat::UsableDevice*>(slot->Value().Get()) : nullptr;
  };
  // Released or disabled first (a pooled unit): the wait ends, so a reused unit is never dressed twice.
  while (!mainDevice()) {
    try {
      co_await Engine::NextFrame(Engine::FramePhase::Update, token);
    } catch (const Engine::OperationCanceled&) {
      co_return;
    }
  }
  Combat::UsableDevice* main = mainDevice();
  Combat::UsableDevice* second = nullptr;
  // Looked up once, after the main device is there; the wait does not cover the second device,
  // which may be absent.
  if (const auto slot = unit->GetAttribute<Gameplay::VariablesTag, Combat::SecondDeviceAttribute>())
    second = dynamic_cast<Combat::UsableDevice*>(slot->Value().Get());
  if (!statusId.empty()) {
    main->ApplyStatus(statusId, unit);
    if (second) second->ApplyStatus(statusId, unit);
  }
  // Read after the wait, so an upgrade made meanwhile counts for the statuses, though the scale
  // was set before it.
  const int level = GetUpgradeLevel(itemId);
  for (const auto& [from, statuses] : Require(itemId).GetImposedStatuses()) {
    // Unlocks add up: with entries for levels 2, 4 and 6, a level 4 support gets those of 2 and 4.
    // Entries need not be sorted, as the loop skips rather than stops.
    if (from > level || !statuses) continue;
    for (const std::string& id : statuses->Value()) {
      // Unlike the upgrade status above, which goes to the weapons only, these go to the unit as
      // well.
      unit->ApplyStatus(id, unit);
      main->ApplyStatus(id, unit);
      if (second) second->ApplyStatus(id, unit);
    }
  }
}

}  // namespace Implementations::Gear
