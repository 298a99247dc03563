#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "InventoryUI/Basics/InventorySortingType.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine
namespace Implementations::Gear {
class EquipmentAttribute;
class EquipmentsUpgradeManager;
class IEquipmentsManager;
class StatsManager;
}  // namespace Implementations::Gear
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Units {
class UnitsManager;
}
namespace Implementations::Items {
class Item;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::InventoryUI {

class EquipmentSlotContainer;
class InventoryItemContainer;
class SellDuplicatesService;
class SellItemPopup;
class SortingItemsService;

/// The inventory screen (layer 7): the equipment slots with the worn items, the player's
/// health points (base plus equipment, halves to even) and combat power (truncated), one row
/// per owned equipment item that is not worn, in the sort order the sort button toggles
/// ("QUALITY" or "CLASS", the order in force), one row per owned scroll stack above 0, the
/// equip-best button (interactable while better items can be worn) and the sell-duplicates
/// button, which opens the sell popup while the sell service has something to sell. It keeps
/// no saved state: every enabling rebuilds the views, and they follow equipping, upgrades and
/// the arrival of bucks and scrolls. A rebuild started while another runs takes over, and the
/// older one hides the rows it still shows, so rows are never doubled. Content: the screen's
/// fields, "_sellDuplicatesButton", "_sortingButton", "_equipBestButton" (engine buttons),
/// "_sortingButtonText", "_combatPowerText", "_healthPointsText", "_itemsContainer",
/// "_scrollsContainer" (row parents), "_slotContainers", "_sortingType" (0 quality, 1 class).
class InventoryScreen
    : public Engine::Injectable<InventoryScreen, Engine::Registered<InventoryScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.InventoryScreen, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Units::UnitsManager> unitsManager,
                 std::shared_ptr<Gear::StatsManager> statsManager,
                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager,
                 std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                 std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                 std::shared_ptr<SortingItemsService> sortingItemsService,
                 std::shared_ptr<SellDuplicatesService> sellDuplicatesService);

  /// False from the start of every enabling until the item list is built and the buttons listen.
  bool IsInitialized() const { return _isInitialized; }
  /// The item rows now shown, in display order.
  const std::vector<Engine::ComponentHandle<InventoryItemContainer>>& ItemsContainers() const { return _itemsContainers; }
  InventorySortingType SortingType() const { return _sortingType; }

  /// Toggles the order and rebuilds the list.
  void SortingClickHandler();
  /// Opens the sell popup when there is something to sell.
  void SellDuplicatesClickHandler();
  /// Rebuilds the item list; completes when every row is shown.
  Engine::Task<> UpdateItems();
  /// Rebuilds the scroll rows.
  Engine::Task<> UpdateScrolls();
  /// The equip-best and sell buttons are interactable exactly while they have something to do.
  void UpdateButtons();
  /// Shows each worn item in the slots that take its kind.
  void UpdateSlots();
  /// Writes the health points and the combat power.
  void UpdateStats();
  void EquipBestClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Enable();
  Engine::Task<> OpenSellPopup();
  void EndSellPopupSubscriptions();
  void ShowInSlots(const std::shared_ptr<Items::Item>& item);

  Engine::ComponentHandle<Engine::Button> _sellDuplicatesButton, _sortingButton, _equipBestButton;
  Engine::ComponentHandle<Engine::Text> _sortingButtonText, _combatPowerText, _healthPointsText;
  std::vector<Engine::ComponentHandle<EquipmentSlotContainer>> _slotContainers;
  Engine::ComponentHandle<Engine::Transform> _itemsContainer, _scrollsContainer;
  InventorySortingType _sortingType = InventorySortingType::Quality;
  std::shared_ptr<UI::UiManager> _uiManager;
  std::shared_ptr<Units::UnitsManager> _unitsManager;
  std::shared_ptr<Gear::StatsManager> _statsManager;
  std::shared_ptr<Gear::EquipmentsUpgradeManager> _equipmentsUpgradeManager;
  std::shared_ptr<Gear::IEquipmentsManager> _equipmentsManager;
  std::shared_ptr<Inventories::InventoriesManager> _inventoriesManager;
  std::shared_ptr<SortingItemsService> _sortingItemsService;
  std::shared_ptr<SellDuplicatesService> _sellDuplicatesService;
  std::vector<Engine::ComponentHandle<InventoryItemContainer>> _itemsContainers;
  Engine::ComponentHandle<SellItemPopup> _sellItemPopup;
  Engine::SubscriptionToken _sortingToken, _sellToken, _equipBestToken, _claimToken, _soldToken;
  Engine::SubscriptionToken _itemAddedToken, _equippedToken, _upgradedToken;
  int _itemsGeneration = 0, _scrollsGeneration = 0;  // the newest rebuild of each list
  bool _isInitialized = false;
  bool _isOpeningSellPopup = false;
};

}  // namespace Implementations::InventoryUI
