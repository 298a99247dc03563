/*
 * Turns the offered amounts of one kind into at most one item that fits the room left in the
 * container. The list overload reduces its items to ids and amounts, and the index-based overload
 * does the capping. Nothing is reserved, so the result holds only until the container's contents
 * change.
 */
#include "Items/Specifics/Filters/ByAmountItemsFilter.h"

#include <algorithm>
#include <climits>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Specifics/Components/MonoItemsContainer.h"

namespace Implementations::Items {

ByAmountItemsFilter::ByAmountItemsFilter(std::string itemId, int itemMaxAmount, MonoItemsContainer* itemsContainer)
    : Registered(std::move(itemId)), _itemsContainer(itemsContainer), _itemMaxAmount(itemMaxAmount) {}

ItemsList ByAmountItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const {
  const MonoItemsContainer* container = _itemsContainer.Get();
  if (container == nullptr) return {};
  const auto heldItem = container->GetItem(_itemId);
  const int held = heldItem ? heldItem->Amount() : 0;
  if (held >= _itemMaxAmount) return {};
  // Widened before subtracting, so the difference cannot overflow an int.
  const long long room = static_cast<long long>(_itemMaxAmount) - held;
  long long total = 0;
  const std::size_t count = std::min(itemsIds.size(), itemsAmounts.size());
  // Capping at each step keeps the running sum within the room. With a maximum of 10 and 7 held,
  // the room is 3: amounts 2 and 4 give 2, then min(3, 6) = 3.
  for (std::size_t i = 0; i < count; ++i)
    if (itemsIds[i] == _itemId && itemsAmounts[i] > 0) total = std::min(room, total + itemsAmounts[i]);
  if (total <= 0) return {};
  return {std::make_shared<Item>(_itemId, static_cast<int>(total))};
}

ItemsList ByAmountItemsFilter::Select(const ItemsList& items) const {
  std::vector<std::string> ids;
  std::vector<int> amounts;
  for (const auto& item : items) {
    if (!item || item->Amount() <= 0 || item->DataId() != _itemId) continue;
    ids.push_back(item->DataId());
    amounts.push_back(std::min(item->Amount(), _itemMaxAmount));
  }
  // The qualified name bypasses virtual dispatch, so a subclass override of the other overload is
  // not called here.
  return ByAmountItemsFilter::Select(ids, amounts);
}

void ByAmountItemsFilter::Serialize(Engine::JsonArchive& archive) {
  ByIdItemsFilter::Serialize(archive);
  archive.Field("_itemsContainer", _itemsContainer);
  archive.Field("_itemMaxAmount", _itemMaxAmount);
}

}  // namespace Implementations::Items
