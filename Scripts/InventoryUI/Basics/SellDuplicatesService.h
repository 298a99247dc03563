#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Injection/IInitializable.h"
#include "InventoryUI/Basics/EquipmentQueries.h"

namespace Implementations::Items {
class Item;
class ItemsManager;
}  // namespace Implementations::Items
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Rewards {
class ItemReward;
}
namespace Services::Rewards {
class IRewardsService;
}

namespace Implementations::Gear {
class EquipmentsUpgradeManager;
class IEquipmentsManager;
}  // namespace Implementations::Gear

namespace Implementations::InventoryUI {

/// Which unequipped equipment items the player may sell in one go, and the sale. The
/// candidates are the default inventory's unequipped equipment items, strongest base stat
/// (the first player stat of the item's kind) first. Per equipment kind (rifle, UZI,
/// pistol, armor, hat, bag) the single strongest candidate is spared when nothing of that
/// kind is equipped or when it beats the equipped piece; the equipped weapon's kind spares
/// nothing. Everything else is sold for the upgrades it cost plus 100 "Bucks" per item.
/// Keeps no state between calls.
class SellDuplicatesService : public Engine::IInitializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.SellDuplicatesService, Game";

  /// The soft currency every sold item refunds on top of its upgrades.
  static constexpr int kRefundPerItem = 100;

  /// Takes the services; the equipment slots and upgrades answer the sale's equipment queries.
  void Construct(Items::ItemsManager& itemsManager, Services::Rewards::IRewardsService& rewardsService,
                 Inventories::InventoriesManager& inventoriesManager,
                 std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager);
  /// Replaces the equipment queries the sale asks (a test binds its own).
  void Initialize() override {}
  void BindEquipment(EquipmentQueries equipment) { _equipment = std::move(equipment); }

  /// Whether a sale would remove at least one item.
  bool CanSellItems() const;
  /// The items a sale removes, strongest base stat first.
  std::vector<std::shared_ptr<Items::Item>> GetItemsToSell() const;
  /// The items never sold, in kind order, at most one per kind.
  std::vector<std::shared_ptr<Items::Item>> GetBestItems() const;
  /// Sells the items to sell one by one: its refund ("Bucks" for its upgrades plus 100, then
  /// the scrolls its upgrades used) is granted first and the item leaves the inventory only
  /// when the soft refund was received, so a refused grant keeps the item (and logs an error).
  /// Then raises `OnGetRewardValue` with the soft total received and `OnScrollInstantiated`
  /// with the received scrolls merged by id. Does nothing and raises nothing when there is
  /// nothing to sell or a sale is under way.
  Engine::Task<> SellItems();
  bool IsSelling() const { return _isSelling; }

  /// Scroll rewards merged by item id, in order of first appearance, amounts summed.
  static std::vector<std::shared_ptr<Rewards::ItemReward>> MergeScrolls(
      const std::vector<std::shared_ptr<Rewards::ItemReward>>& scrolls);

  Engine::Event<const std::vector<std::shared_ptr<Rewards::ItemReward>>&> OnScrollInstantiated;
  Engine::Event<int> OnGetRewardValue;

 private:
  std::vector<std::shared_ptr<Items::Item>> Candidates() const;
  std::vector<std::shared_ptr<Items::Item>> EquippedItems() const;
  float BaseStat(const Items::Item& item) const;

  Items::ItemsManager* _itemsManager = nullptr;
  Services::Rewards::IRewardsService* _rewardsService = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  EquipmentQueries _equipment;
  bool _isSelling = false;
};

}  // namespace Implementations::InventoryUI
