/*
 * Pairs ids with amounts by index and makes one item of each pair.
 */
#include "Items/Specifics/Filters/EmptyItemsFilter.h"

#include <algorithm>

namespace Implementations::Items {

ItemsList EmptyItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const {
  ItemsList result;
  // Three ids with two amounts give two items; the third id is left out.
  const std::size_t count = std::min(itemsIds.size(), itemsAmounts.size());
  for (std::size_t i = 0; i < count; ++i) result.push_back(std::make_shared<Item>(itemsIds[i], itemsAmounts[i]));
  return result;
}

}  // namespace Implementations::Items
