#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Implementations::Items {
class Item;
}
namespace Implementations::Rewards {
class ItemReward;
}

namespace Implementations::InventoryUI {

/// What the inventory services ask of the equipment slots and the equipment upgrades,
/// bound by the installers to those services. An unset query answers as if nothing is
/// equipped and nothing was upgraded.
struct EquipmentQueries {
  /// The equipped items (main weapon, armor, bag, hat; empty slots left out).
  std::function<std::vector<std::shared_ptr<Items::Item>>()> equippedItems;
  /// The item's upgraded stat at its level.
  std::function<float(const Items::Item&)> upgradedStat;
  /// The soft currency spent on the item's upgrades so far.
  std::function<int(const Items::Item&)> totalSoftCost;
  /// The scrolls spent on the item's upgrades so far (its scroll id and amount), or null.
  std::function<std::shared_ptr<Rewards::ItemReward>(const Items::Item&)> totalScrollCosts;
};

}  // namespace Implementations::InventoryUI
