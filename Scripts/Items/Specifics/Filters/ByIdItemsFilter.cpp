/*
 * Matches entries by exact id and builds new items from id and amount alone, so other attributes
 * of the incoming items are not carried over.
 */
#include "Items/Specifics/Filters/ByIdItemsFilter.h"

#include <algorithm>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {

ItemsList ByIdItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const {
  ItemsList result;
  const std::size_t count = std::min(itemsIds.size(), itemsAmounts.size());
  // Matches are not merged: amounts 2 and 3 of the kind give two items. Amounts are not checked
  // here; the list overload drops those of 0 or less beforehand.
  for (std::size_t i = 0; i < count; ++i)
    if (itemsIds[i] == _itemId) result.push_back(std::make_shared<Item>(itemsIds[i], itemsAmounts[i]));
  return result;
}

ItemsList ByIdItemsFilter::Select(const ItemsList& items) const {
  std::vector<std::string> ids;
  std::vector<int> amounts;
  for (const auto& item : items) {
    if (!item || item->Amount() <= 0 || item->DataId().empty()) continue;
    ids.push_back(item->DataId());
    amounts.push_back(item->Amount());
  }
  return ByIdItemsFilter::Select(ids, amounts);
}

void ByIdItemsFilter::Serialize(Engine::JsonArchive& archive) { archive.Field("_itemId", _itemId); }

}  // namespace Implementations::Items
