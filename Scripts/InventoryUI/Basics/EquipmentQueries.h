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
namespace Implementations::Gear {
class EquipmentsUpgradeManager;
class IEquipmentsManager;
}  // namespace Implementations::Gear

namespace Implementations::InventoryUI {

/// What the inventory services and screen ask of the equipment slots and the equipment
/// upgrades. An unset query answers as if nothing is equipped and nothing was upgraded.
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

/// The queries answered by the game's equipment slots and upgrades (either may be null). An
/// item kind without upgrade data has stat 0 and cost nothing.
EquipmentQueries MakeEquipmentQueries(std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                                      std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager);

}  // namespace Implementations::InventoryUI
