/*
 * Orders item lists by keys taken from the items' data and their upgraded stat. ParamsOf gathers
 * the keys of an item before the sort starts, SortByQuality compares them, and SortByClass splits
 * the list by kind and hands the groups to SortByQuality. Construct replaces the queries, so
 * BindEquipment has to come after it.
 */
#include "InventoryUI/Basics/SortingItemsService.h"

#include <algorithm>
#include <array>

#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"

namespace Implementations::InventoryUI {

namespace {
// Lies below the valid group numbers, so SortByClass drops it with its range check.
constexpr int kNoKind = -1;
}

void SortingItemsService::Construct(Items::ItemsManager& itemsManager,
                                    std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager) {
  _itemsManager = &itemsManager;
  _equipment = MakeEquipmentQueries(nullptr, std::move(equipmentsUpgradeManager));
}

// An item without data keeps kNoKind and rarity 0, the same rank as common; a null item yields
// such keys as well.
SortingParams SortingItemsService::ParamsOf(const std::shared_ptr<Items::Item>& item) const {
  SortingParams params{.SortingOrder = kNoKind, .Item = item};
  if (!item) return params;
  const auto data = _itemsManager ? _itemsManager->GetItemData(item->DataId()) : nullptr;
  if (data) {
    if (const auto kind = data->GetAttribute<Fundamentals::StaticsTag, Items::EquipmentTypeAttribute>())
      params.SortingOrder = kind->SortingOrder();
    if (const auto rarity = data->GetAttribute<Fundamentals::StaticsTag, Items::RarityAttribute>())
      params.RaritySortingOrder = rarity->SortingOrder();
  }
  if (_equipment.upgradedStat) params.Stat = _equipment.upgradedStat(*item);
  return params;
}

std::vector<std::shared_ptr<Items::Item>> SortingItemsService::SortByQuality(
    const std::vector<std::shared_ptr<Items::Item>>& items) const {
  std::vector<SortingParams> params;
  params.reserve(items.size());
  for (const auto& item : items) params.push_back(ParamsOf(item));
  // An epic hat comes before a rare weapon, as rarity (2 against 1) decides first. Between equal
  // rarities the lower kind order leads, so an item of no kind, at -1, precedes the weapons.
  std::stable_sort(params.begin(), params.end(), [](const SortingParams& a, const SortingParams& b) {
    if (a.RaritySortingOrder != b.RaritySortingOrder) return a.RaritySortingOrder > b.RaritySortingOrder;
    if (a.SortingOrder != b.SortingOrder) return a.SortingOrder < b.SortingOrder;
    return a.Stat > b.Stat;
  });
  std::vector<std::shared_ptr<Items::Item>> sorted;
  sorted.reserve(params.size());
  for (auto& entry : params) sorted.push_back(std::move(entry.Item));
  return sorted;
}

std::vector<std::shared_ptr<Items::Item>> SortingItemsService::SortByClass(
    const std::vector<std::shared_ptr<Items::Item>>& items) const {
  // The index is the kind order, 0 to 3, so joining the groups in sequence gives the final order.
  std::array<std::vector<std::shared_ptr<Items::Item>>, 4> groups;
  for (const auto& item : items) {
    const int order = ParamsOf(item).SortingOrder;
    if (order >= 0 && order < static_cast<int>(groups.size())) groups[static_cast<std::size_t>(order)].push_back(item);
  }
  std::vector<std::shared_ptr<Items::Item>> sorted;
  for (const auto& group : groups) {
    const auto ordered = SortByQuality(group);
    sorted.insert(sorted.end(), ordered.begin(), ordered.end());
  }
  return sorted;
}

}  // namespace Implementations::InventoryUI
