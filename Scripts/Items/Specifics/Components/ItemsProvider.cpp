/*
 * Listing and handing out are separate paths over one container: the filter shapes the listing,
 * while `TryProvide` goes by the held amount alone.
 */
#include "Items/Specifics/Components/ItemsProvider.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {

void ItemsProvider::Setup(MonoItemsContainer* container, std::shared_ptr<IItemsFilter> filter) {
  _itemsContainer = Engine::ComponentHandle<MonoItemsContainer>(container);
  _itemsFilter = std::move(filter);
}

ItemsList ItemsProvider::GetProvidedItems() const {
  const MonoItemsContainer* container = _itemsContainer.Get();
  if (container == nullptr || !_itemsFilter) return {};
  return _itemsFilter->Select(container->GetItems());
}

bool ItemsProvider::TryProvide(const std::string& itemId, int itemAmount) {
  MonoItemsContainer* container = _itemsContainer.Get();
  // Checked up front because `RemoveItem` returns no result and silently skips an amount it cannot
  // cover. With 3 held, a request for 5 ends here; a request for 0 succeeds if the entry exists
  // with an amount of at least 0.
  if (container == nullptr || itemAmount < 0 || !container->ContainsItem(itemId, itemAmount)) return false;
  container->RemoveItem(itemId, itemAmount);
  return true;
}

bool ItemsProvider::TryProvide(const Item& item) {
  if (item.Amount() <= 0 || item.DataId().empty()) return false;
  return TryProvide(item.DataId(), item.Amount());
}

void ItemsProvider::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemsContainer", _itemsContainer);
  archive.Field("_itemsFilter", _itemsFilter);
}

}  // namespace Implementations::Items
