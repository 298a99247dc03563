/*
 * Works out which spare equipment can go and turns it into currency and scrolls. Candidates ranks
 * the unequipped items, GetBestItems picks those to spare, and GetItemsToSell is the difference of
 * the two, worked out anew on each call. SellItems takes one such list and goes through it across
 * awaited grants, so it checks again that an item is still there. Construct has to run first, and
 * a BindEquipment must follow it, because Construct replaces the queries.
 */
#include "InventoryUI/Basics/SellDuplicatesService.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Attributes/ItemTypeAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Game/Basics/Constants.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Rewards/Basics/IRewardsService.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::InventoryUI {

namespace {

using ItemPtr = std::shared_ptr<Items::Item>;

// The equipment kinds a best item is looked for, in this order.
const std::array<const Fundamentals::AttributeClass*, 6> kKindsForEquip = {
    &Items::RifleTypeAttribute::StaticClass(), &Items::UZITypeAttribute::StaticClass(),
    &Items::PistolTypeAttribute::StaticClass(), &Items::ArmorTypeAttribute::StaticClass(),
    &Items::HatTypeAttribute::StaticClass(),    &Items::BagTypeAttribute::StaticClass()};

// Compares class addresses, so an attribute of a class derived from the kind does not count here,
// unlike the IsA test used for candidates in GetBestItems.
bool HoldsExactly(const Items::ItemData& data, const Fundamentals::AttributeClass& kind) {
  for (const auto& attribute : data.GetAttributes<Fundamentals::StaticsTag, Fundamentals::IAttribute>())
    if (&attribute->Class() == &kind) return true;
  return false;
}

}  // namespace

void SellDuplicatesService::Construct(Items::ItemsManager& itemsManager, Services::Rewards::IRewardsService& rewardsService,
                                      Inventories::InventoriesManager& inventoriesManager,
                                      std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                                      std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager) {
  _itemsManager = &itemsManager;
  _rewardsService = &rewardsService;
  _inventoriesManager = &inventoriesManager;
  _equipment = MakeEquipmentQueries(std::move(equipmentsManager), std::move(equipmentsUpgradeManager));
}

std::vector<ItemPtr> SellDuplicatesService::EquippedItems() const {
  std::vector<ItemPtr> equipped = _equipment.equippedItems ? _equipment.equippedItems() : std::vector<ItemPtr>();
  // The callers dereference the entries without a check, so nulls are dropped here.
  std::erase(equipped, nullptr);
  return equipped;
}

// Read from the item's data rather than from the upgradedStat query, so two items with the same
// data id tie. Missing data or a missing stat ranks as 0.
float SellDuplicatesService::BaseStat(const Items::Item& item) const {
  const auto data = _itemsManager->GetItemData(item.DataId());
  if (!data) return 0.0f;
  const auto stat = data->GetAttribute<Equipments::CharacteristicsTag, Equipments::PlayerStatsAttribute>();
  return stat ? stat->Value() : 0.0f;
}

std::vector<ItemPtr> SellDuplicatesService::Candidates() const {
  if (_inventoriesManager == nullptr || _itemsManager == nullptr) return {};
  std::unordered_set<std::string> equippedIds;
  for (const auto& item : EquippedItems()) equippedIds.insert(item->UniqueId());
  std::vector<std::pair<float, ItemPtr>> ranked;
  for (const auto& item : _inventoriesManager->GetItems<Items::EquipmentTypeAttribute>())
    if (item && !equippedIds.contains(item->UniqueId())) ranked.emplace_back(BaseStat(*item), item);
  // Strongest first, which GetBestItems relies on to stop at its first match; equal stats keep the
  // order the inventory gave them.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ItemPtr> candidates;
  candidates.reserve(ranked.size());
  for (auto& entry : ranked) candidates.push_back(std::move(entry.second));
  return candidates;
}

std::vector<ItemPtr> SellDuplicatesService::GetBestItems() const {
  const std::vector<ItemPtr> candidates = Candidates();
  const std::vector<ItemPtr> equipped = EquippedItems();
  std::vector<std::shared_ptr<Items::ItemData>> equippedDatas;
  // Null data is kept as an entry, so an index here matches the same index in equipped.
  for (const auto& item : equipped) equippedDatas.push_back(_itemsManager->GetItemData(item->DataId()));

  std::vector<const Fundamentals::AttributeClass*> kinds(kKindsForEquip.begin(), kKindsForEquip.end());
  for (const auto& data : equippedDatas) {
    if (!data) continue;
    if (const auto weapon = data->GetAttribute<Fundamentals::StaticsTag, Items::WeaponTypeAttribute>()) {
      // The first equipped weapon takes its own kind off the list. With a pistol equipped, rifle,
      // UZI, armor, hat and bag remain to be searched.
      std::erase(kinds, &weapon->Class());
      break;
    }
  }

  std::vector<ItemPtr> best;
  for (const Fundamentals::AttributeClass* kind : kinds) {
    std::shared_ptr<Items::ItemData> reference;
    std::size_t referenceIndex = 0;
    for (std::size_t i = 0; i < equippedDatas.size(); ++i)
      if (equippedDatas[i] && HoldsExactly(*equippedDatas[i], *kind)) {
        reference = equippedDatas[i];
        referenceIndex = i;
        break;
      }
    const float referenceStat = reference ? BaseStat(*equipped[referenceIndex]) : 0.0f;
    for (const auto& candidate : candidates) {
      const auto data = _itemsManager->GetItemData(candidate->DataId());
      const auto type = data ? data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ItemTypeAttribute>() : nullptr;
      if (!type || !type->Class().IsA(*kind)) continue;
      // The comparison is strict, so a tie with the equipped piece spares nothing. With a hat of
      // 20 equipped and spares of 30, 25 and 20, the 30 is spared; with a hat of 30 equipped, none
      // is.
      if (!reference || BaseStat(*candidate) > referenceStat) {
        best.push_back(candidate);
        break;
      }
    }
  }
  return best;
}

std::vector<ItemPtr> SellDuplicatesService::GetItemsToSell() const {
  // Sparing goes by unique id, so a second item with the same data id is still sold. The removal
  // below keeps the ranking of Candidates.
  std::unordered_set<std::string> bestIds;
  for (const auto& item : GetBestItems()) bestIds.insert(item->UniqueId());
  std::vector<ItemPtr> toSell = Candidates();
  std::erase_if(toSell, [&](const ItemPtr& item) { return bestIds.contains(item->UniqueId()); });
  return toSell;
}

bool SellDuplicatesService::CanSellItems() const { return !GetItemsToSell().empty(); }

Engine::Task<> SellDuplicatesService::SellItems() {
  if (_isSelling || !CanSellItems() || _rewardsService == nullptr) co_return;
  // Set before the first await, so a call made while a grant is pending returns at the check
  // above.
  _isSelling = true;
  const std::vector<ItemPtr> toSell = GetItemsToSell();
  int total = 0;
  int sold = 0;
  std::vector<std::shared_ptr<Rewards::ItemReward>> scrolls;
  for (const ItemPtr& item : toSell) {
    if (!_inventoriesManager->ContainsItem(item)) continue;  // it left the inventory while a grant was awaited
    // Upgrades that cost 250 give a refund of 350; without the query the item refunds just 100.
    const int soft = (_equipment.totalSoftCost ? _equipment.totalSoftCost(*item) : 0) + kRefundPerItem;
    auto refund = std::make_shared<Rewards::ItemReward>(std::string(Game::Constants::BucksId), soft);
    if (!co_await _rewardsService->TryReceive(refund)) {
      Engine::Log::Error("The sale of {} keeps the item: its refund of {} {} was refused", item->ToString(), soft,
                         Game::Constants::BucksId);
      continue;
    }
    _inventoriesManager->RemoveItem(item);
    total += soft;
    ++sold;
    // The list toSell still holds the item after its removal, so its scroll costs can be read
    // here.
    auto scroll = _equipment.totalScrollCosts ? _equipment.totalScrollCosts(*item) : nullptr;
    if (!scroll || scroll->Amount() < 1) continue;
    if (co_await _rewardsService->TryReceive(scroll)) {
      scrolls.push_back(scroll);
    } else {
      Engine::Log::Error("The sale of {} could not return {} {}", item->ToString(), scroll->Amount(), scroll->ItemId());
    }
  }
  // Cleared before the events, so a handler already sees IsSelling as false.
  _isSelling = false;
  const auto merged = MergeScrolls(scrolls);
  std::string returned;
  for (const auto& scroll : merged) returned += ", " + scroll->ItemId() + " +" + std::to_string(scroll->Amount());
  Engine::Log::Info("The sale sold {} of {} items: {} +{}{}", sold, toSell.size(), Game::Constants::BucksId, total,
                    returned);
  // Both events are raised even when every refund was refused, then with 0 and an empty list.
  OnGetRewardValue.Raise(total);
  OnScrollInstantiated.Raise(merged);
}

// Builds new rewards instead of adding to the given ones, which stay unchanged. Amounts of 2 for
// one id, 1 for another and 3 for the first again give 5 and 1.
std::vector<std::shared_ptr<Rewards::ItemReward>> SellDuplicatesService::MergeScrolls(
    const std::vector<std::shared_ptr<Rewards::ItemReward>>& scrolls) {
  std::vector<std::shared_ptr<Rewards::ItemReward>> merged;
  for (const auto& scroll : scrolls) {
    if (!scroll) continue;
    auto same = std::find_if(merged.begin(), merged.end(), [&](const auto& m) { return m->ItemId() == scroll->ItemId(); });
    if (same == merged.end())
      merged.push_back(std::make_shared<Rewards::ItemReward>(scroll->ItemId(), scroll->Amount()));
    else
      (*same)->SetAmount((*same)->Amount() + scroll->Amount());
  }
  return merged;
}

}  // namespace Implementations::InventoryUI
