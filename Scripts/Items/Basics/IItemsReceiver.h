/*
 * Sets out both halves of taking items in: GetReceivedItems is const and returns a list for the
 * given items, while Receive is not const and returns nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "Items/Basics/IItemsFilter.h"

namespace Implementations::Items {

/// Takes items into a container.
class IItemsReceiver {
 public:
  virtual ~IItemsReceiver() = default;
  virtual ItemsList GetReceivedItems(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const = 0;
  virtual ItemsList GetReceivedItems(const ItemsList& items) const = 0;
  virtual void Receive(const std::string& itemId, int amount) = 0;
  virtual void Receive(const ItemsList& items) = 0;
};

}  // namespace Implementations::Items
