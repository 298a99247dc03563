#pragma once

#include <string>

#include "Items/Basics/IItemsFilter.h"

namespace Implementations::Items {

/// Hands items out of a container.
class IItemsProvider {
 public:
  virtual ~IItemsProvider() = default;
  virtual ItemsList GetProvidedItems() const = 0;
  virtual bool TryProvide(const std::string& itemId, int itemAmount) = 0;
  virtual bool TryProvide(const Item& item) = 0;
};

}  // namespace Implementations::Items
