#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Gear/Basics/SupportsUpgradeConfig.h"
#include "Skills/Basics/ISupportsUpgrades.h"

namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Purchases {
class PurchasesManager;
}
namespace Implementations::Items {
class Item;
}

namespace Implementations::Gear {

/// Support levels: a support is unlocked by owning one copy of its support item, whose
/// `DynamicsTag` `LevelAttribute` is its level (0 when not owned); further copies are shards.
/// Raising the level by one costs the next record's soft price and its shards price, paid
/// with one copy more held than the price asks, so the support itself stays owned.
///
/// An upgrade is all or nothing: both prices are checked first; the shards are paid first and
/// given back when the soft payment then fails; the answer is true only when the level rose.
/// A support item id missing from the configuration throws `std::out_of_range` from the
/// getters that read it; `CanUpgrade` and `TryUpgrade` answer false for it.
class SupportsUpgradeManager : public Engine::IInitializable, public Skills::ISupportsUpgrades {
 public:
  Engine::Event<> OnUpgrade;

  void Construct(std::shared_ptr<SupportsUpgradeConfig> upgradeConfig, Purchases::PurchasesManager& purchasesManager,
                 Inventories::InventoriesManager& inventoriesManager);
  void Initialize() override {}

  int GetUpgradeLevel(const std::string& itemId) const;
  /// The number of level records.
  int GetMaxLevel(const std::string& itemId) const;
  bool IsMaxUpgrade(const std::string& itemId) const;
  /// The record of the current level (the first for a support not owned).
  std::shared_ptr<UpgradeData> GetUpgradeData(const std::string& itemId) const;
  std::shared_ptr<UpgradeData> GetUpgradeDataByLevel(const std::string& itemId, int level) const;
  /// The record of the next level, the last one at the highest level.
  std::shared_ptr<UpgradeData> GetNextUpgradeData(const std::string& itemId) const;
  /// The scale multiplier of the current or next record; 1 when the record sets none.
  float GetStatsModifier(const std::string& itemId) const;
  float GetNextStatsModifier(const std::string& itemId) const;
  /// The records of the levels that unlock statuses, in the configuration's order.
  std::vector<std::shared_ptr<UpgradeData>> GetImposedStatusDatas(const std::string& itemId) const;

  Engine::Task<bool> CanUpgrade(std::string itemId);
  Engine::Task<bool> TryUpgrade(std::string itemId);

  /// On a support just spawned: writes its scale multiplier into `SupportMetaScaleMultiplierAttribute`,
  /// then, once it holds its main device (waiting a frame at a time, given up when the unit
  /// is disabled or released), puts the unit data's upgrade status on its weapons and the
  /// statuses of every level reached on the unit and its weapons. Not awaited by the caller.
  void ApplyMetaUpgradeStatus(Units::Unit& unit, const Units::UnitData& unitData) override;

 private:
  const SupportUpgradeData& Require(const std::string& itemId) const;
  std::shared_ptr<Items::Item> Owned(const std::string& itemId) const;
  Engine::Task<> ApplyWhenArmed(Units::Unit* unit, std::string itemId, std::string statusId,
                                Engine::CancellationToken token);

  std::shared_ptr<SupportsUpgradeConfig> _supportsUpgradeConfig;
  Purchases::PurchasesManager* _purchasesManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
};

}  // namespace Implementations::Gear
