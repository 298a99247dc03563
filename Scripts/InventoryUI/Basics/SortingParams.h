#pragma once

#include <memory>

namespace Implementations::Items {
class Item;
}

namespace Implementations::InventoryUI {

/// The sort keys of one item while the inventory list is ordered.
struct SortingParams {
  int SortingOrder = 0;        ///< the equipment kind's order: weapons 0, armor 1, hat 2, bag 3
  int RaritySortingOrder = 0;  ///< common 0, rare 1, epic 2
  float Stat = 0.0f;           ///< the item's upgraded stat at its level
  std::shared_ptr<Items::Item> Item;
};

}  // namespace Implementations::InventoryUI
