/*
 * Turns the two gear managers into a set of callbacks, so the inventory services need not call
 * them directly. The callbacks share ownership of the manager they ask, which keeps it alive as
 * long as a copy of them exists.
 */
#include "InventoryUI/Basics/EquipmentQueries.h"

#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Basics/UpgradeValues.h"
#include "Items/Basics/Item.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::InventoryUI {

EquipmentQueries MakeEquipmentQueries(std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                                      std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager) {
  EquipmentQueries queries;
  if (equipmentsManager)
    queries.equippedItems = [equipmentsManager] { return equipmentsManager->GetEquippedItems(); };
  if (!equipmentsUpgradeManager) return queries;
  const auto upgrades = equipmentsUpgradeManager;
  // Upgrade data is looked up first, so values are requested only for item kinds that have some;
  // the two cost queries below do the same.
  queries.upgradedStat = [upgrades](const Items::Item& item) {
    return upgrades->GetUpgradeData(item.DataId()) ? upgrades->GetUpgradeValues(item).StatValue() : 0.0f;
  };
  queries.totalSoftCost = [upgrades](const Items::Item& item) {
    return upgrades->GetUpgradeData(item.DataId()) ? upgrades->GetTotalSoftCost(item) : 0;
  };
  queries.totalScrollCosts = [upgrades](const Items::Item& item) -> std::shared_ptr<Rewards::ItemReward> {
    if (!upgrades->GetUpgradeData(item.DataId())) return nullptr;
    return std::make_shared<Rewards::ItemReward>(upgrades->GetTotalScrollCosts(item));
  };
  return queries;
}

}  // namespace Implementations::InventoryUI
