/*
 * Both `Receive` overloads pass their input through the matching `GetReceivedItems` and hand the
 * outcome to `AddAll`, so asking beforehand and receiving apply the same filter.
 */
#include "Items/Specifics/Components/ItemsReceiver.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {

void ItemsReceiver::Setup(MonoItemsContainer* container, std::shared_ptr<IItemsFilter> filter) {
  _itemsContainer = Engine::ComponentHandle<MonoItemsContainer>(container);
  _itemsFilter = std::move(filter);
}

ItemsList ItemsReceiver::GetReceivedItems(const std::vector<std::string>& itemsIds,
                                          const std::vector<int>& itemsAmounts) const {
  return _itemsFilter ? _itemsFilter->Select(itemsIds, itemsAmounts) : ItemsList();
}

ItemsList ItemsReceiver::GetReceivedItems(const ItemsList& items) const {
  return _itemsFilter ? _itemsFilter->Select(items) : ItemsList();
}

void ItemsReceiver::Receive(const std::string& itemId, int amount) { AddAll(GetReceivedItems({itemId}, {amount})); }

void ItemsReceiver::Receive(const ItemsList& items) { AddAll(GetReceivedItems(items)); }

// Selection is complete before the first add, so a filter that looks at this container's contents
// sees them as they were before the batch. The container takes over each item's data id and
// amount, not the `Item` object itself.
void ItemsReceiver::AddAll(const ItemsList& selected) {
  MonoItemsContainer* container = _itemsContainer.Get();
  if (container == nullptr) return;
  for (const auto& item : selected)
    if (item) container->AddItem(*item);
}

void ItemsReceiver::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemsContainer", _itemsContainer);
  archive.Field("_itemsFilter", _itemsFilter);
}

}  // namespace Implementations::Items
