#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Injection/IInitializable.h"
#include "InventoryUI/Basics/EquipmentQueries.h"
#include "InventoryUI/Basics/SortingParams.h"

namespace Implementations::Items {
class Item;
class ItemsManager;
}  // namespace Implementations::Items

namespace Implementations::Gear {
class EquipmentsUpgradeManager;
class IEquipmentsManager;
}  // namespace Implementations::Gear

namespace Implementations::InventoryUI {

/// The two orders of the inventory list. Keeps no state between calls and never
/// changes the list it is given.
class SortingItemsService : public Engine::IInitializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.SortingItemsService, Game";

  /// Takes the services; the equipment upgrades give the upgraded stats.
  void Construct(Items::ItemsManager& itemsManager,
                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager);
  /// Replaces the upgraded-stat query (a test binds its own).
  void Initialize() override {}
  void BindEquipment(EquipmentQueries equipment) { _equipment = std::move(equipment); }

  /// Rarity high to low, then kind order (weapons, armor, hat, bag), then upgraded stat high
  /// to low; full ties keep the input order.
  std::vector<std::shared_ptr<Items::Item>> SortByQuality(const std::vector<std::shared_ptr<Items::Item>>& items) const;
  /// Weapons, then armor, hat and bag, each group ordered by quality; an item of no equipment
  /// kind is left out.
  std::vector<std::shared_ptr<Items::Item>> SortByClass(const std::vector<std::shared_ptr<Items::Item>>& items) const;

  /// The sort keys of one item.
  SortingParams ParamsOf(const std::shared_ptr<Items::Item>& item) const;

 private:
  Items::ItemsManager* _itemsManager = nullptr;
  EquipmentQueries _equipment;
};

}  // namespace Implementations::InventoryUI
