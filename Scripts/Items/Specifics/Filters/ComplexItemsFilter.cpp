/*
 * Combines several filters by giving each the same full input and merging their choices into one
 * list with a single item per data id. Both `Select` overloads differ only in the call they pass
 * to `Union`.
 */
#include "Items/Specifics/Filters/ComplexItemsFilter.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {
namespace {

ItemsList Union(const std::vector<std::shared_ptr<IItemsFilter>>& filters,
                const std::function<ItemsList(const IItemsFilter&)>& select) {
  std::vector<std::pair<std::string, int>> collected;
  for (const auto& filter : filters) {
    if (!filter) continue;
    for (const auto& item : select(*filter)) {
      if (!item) continue;
      const std::string id = item->DataId();
      // The first choice of an id wins and later amounts are ignored, not added: if one filter
      // passes 2 of a kind and the next passes 5, the result is 2. The order of the filters
      // therefore matters, and repeats within a single filter's choice are dropped too.
      if (std::any_of(collected.begin(), collected.end(), [&](const auto& entry) { return entry.first == id; })) continue;
      collected.emplace_back(id, item->Amount());
    }
  }
  ItemsList result;
  for (const auto& [id, amount] : collected) result.push_back(std::make_shared<Item>(id, amount));
  return result;
}

}  // namespace

ItemsList ComplexItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const {
  return Union(_itemsFilters, [&](const IItemsFilter& filter) { return filter.Select(itemsIds, itemsAmounts); });
}

ItemsList ComplexItemsFilter::Select(const ItemsList& items) const {
  return Union(_itemsFilters, [&](const IItemsFilter& filter) { return filter.Select(items); });
}

void ComplexItemsFilter::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemsFilters", _itemsFilters);
  if (!archive.IsReading()) return;
  // A null entry is reported on loading, although `Union` would skip it.
  for (std::size_t i = 0; i < _itemsFilters.size(); ++i)
    if (!_itemsFilters[i]) archive.Fail("expected a filter in \"_itemsFilters\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Items
