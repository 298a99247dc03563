#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Tasks/Task.h"
#include "Gear/Basics/EquipmentsUpgradeConfig.h"
#include "Gear/Basics/UpgradeValues.h"
#include "Items/Basics/Item.h"

namespace Implementations::Items {
class ItemsManager;
}
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Purchases {
class PurchasesManager;
}
namespace Implementations::Rewards {
class ItemReward;
}

namespace Implementations::Gear {

/// Equipment levels: each owned equipment item has a `DynamicsTag` `LevelAttribute` from 1;
/// raising it by one costs the scroll and the soft price of its kind's `UpgradeData` at that
/// level and raises its main stat by base x modifier. Levels live on the items, so an upgrade
/// saves the inventories.
///
/// An upgrade is all or nothing: both prices are checked before either is paid; when the
/// second payment fails after the first went through, the first is given back; the answer is
/// true only when the level rose.
class EquipmentsUpgradeManager : public Engine::IInitializable {
 public:
  Engine::Event<> OnUpgraded;

  /// Stores the services and builds the record map; a second record for one item id throws
  /// `std::invalid_argument` naming it (the configuration cannot be used).
  void Construct(Items::ItemsManager& itemsManager, std::shared_ptr<EquipmentsUpgradeConfig> upgradeConfig,
                 Purchases::PurchasesManager& purchasesManager, Inventories::InventoriesManager& inventoriesManager);
  void Initialize() override {}

  /// The record of an item data id, or null.
  std::shared_ptr<UpgradeData> GetUpgradeData(const std::string& id) const;
  /// The values of an owned item (its data id and its level). An item kind without a record
  /// logs "There is no appropriate upgrade data for item "<id>"" and throws `std::out_of_range`.
  UpgradeValues GetUpgradeValues(const Fundamentals::IAttributable& item) const;
  /// The values of the first owned item of the default inventory with the data id; throws
  /// `std::out_of_range` when none is owned.
  UpgradeValues GetUpgradeValues(const std::string& id) const;
  /// The values of a data id at a level.
  UpgradeValues GetUpgradeValues(const std::string& itemId, int level) const;
  int GetMaxLevel(const Fundamentals::IAttributable& item) const;

  /// True when the item is below its highest level and both prices of the next level can be paid.
  Engine::Task<bool> CanUpgrade(std::shared_ptr<Fundamentals::IAttributable> item, int desiredLevel = 0);
  /// Pays both prices and raises the level by one; true only when the level rose.
  Engine::Task<bool> TryPurchaseUpgrade(std::shared_ptr<Fundamentals::IAttributable> item);
  /// Upgrades while it succeeds, at most (highest level + 1) times.
  Engine::Task<> TryPurchaseMaxUpgrade(std::shared_ptr<Fundamentals::IAttributable> item);
  /// Sets the level without paying: `desiredLevel` when not 0, else one more up to the highest.
  void Upgrade(Fundamentals::IAttributable& item, int desiredLevel = 0);
  void MaxUpgrade(Fundamentals::IAttributable& item);

  /// What the item's past upgrades cost in soft currency.
  int GetTotalSoftCost(const Items::Item& item) const;
  /// What the item's past upgrades cost in scrolls, as a reward of the scroll kind.
  Rewards::ItemReward GetTotalScrollCosts(const Items::Item& item) const;
  /// The reference damage per second of the item's weapon type; throws `std::out_of_range`
  /// when the type has no reference item.
  float GetBaseDPS(const Fundamentals::IAttributable& item) const;

 private:
  std::shared_ptr<const Items::ItemData> DataOf(const std::string& id) const;
  const UpgradeData& RequireData(const std::string& id) const;
  void SetLevel(Fundamentals::IAttributable& item, int level);

  Items::ItemsManager* _itemsManager = nullptr;
  std::shared_ptr<EquipmentsUpgradeConfig> _equipmentsUpgradeConfig;
  Purchases::PurchasesManager* _purchasesManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  std::map<std::string, std::shared_ptr<UpgradeData>> _upgrades;
};

/// The data id and the level (1 without one) of an owned item.
std::string ItemDataIdOf(const Fundamentals::IAttributable& item);
int ItemLevelOf(const Fundamentals::IAttributable& item);

}  // namespace Implementations::Gear
