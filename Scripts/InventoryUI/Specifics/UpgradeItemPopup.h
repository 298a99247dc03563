#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "InventoryUI/Specifics/ItemStatTexts.h"
#include "UI/Specifics/Views/AbstractScreen.h"
#include "UI/Specifics/Views/PopupButtons.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Implementations::Fundamentals {
class IData;
}
namespace Implementations::Gear {
class EquipmentsUpgradeManager;
class StatsManager;
}  // namespace Implementations::Gear
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Items {
class Item;
class ItemsManager;
}  // namespace Implementations::Items
namespace Implementations::UI {
class BaseDataContainer;
class UiManager;
class VFXBounceEffect;
}  // namespace Implementations::UI

namespace Implementations::InventoryUI {

/// The upgrade popup of an equipped item (layer 10): its stat (a bag's as the worn bag bonus)
/// and the gain of one level, the scroll and bucks prices of the next level beside what the
/// player owns (green when enough, red when not), and the level-up (one level) and max-level
/// (as many as can be paid) buttons, interactable exactly while an upgrade can be paid. A
/// purchase runs one at a time however often the buttons are tapped; every equipment upgrade
/// refreshes the popup. Content: the screen's fields, "_closeButton", "_levelUpButton",
/// "_maxLevelButton" (engine buttons), "_currentContainer", "_statValueText",
/// "_incrementValueText", "_scrollsValueText", "_scrollsAmountText", "_softValueText",
/// "_softAmountText", "_scrollIcon", "_vfxUpgradeEffect" (optional).
class UpgradeItemPopup
    : public Engine::Injectable<UpgradeItemPopup, Engine::Registered<UpgradeItemPopup, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.UpgradeItemPopup, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Items::ItemsManager> itemsManager,
                 std::shared_ptr<Gear::StatsManager> statsManager,
                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager,
                 std::shared_ptr<Inventories::InventoriesManager> inventoriesManager);

  /// Shows the equipped item `data`.
  void Initialize(std::shared_ptr<Fundamentals::IData> data);
  void UpdateStatsViews();
  Engine::Task<> UpdateButtonsVisibility();
  /// The owned entry of the item's scroll, or null.
  std::shared_ptr<Items::Item> GetScrollItem() const;
  /// The scrolls owned (0 without an entry).
  int GetScrollsAmount() const;

  void LevelUpClickHandler();
  void MaxLevelClickHandler();
  void CloseClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Purchase(bool toMax);
  std::string ScrollId() const;

  Engine::ComponentHandle<Engine::Button> _closeButton, _levelUpButton, _maxLevelButton;
  Engine::ComponentHandle<UI::BaseDataContainer> _currentContainer;
  Engine::ComponentHandle<Engine::Text> _statValueText, _incrementValueText, _scrollsValueText, _scrollsAmountText,
      _softValueText, _softAmountText;
  Engine::ComponentHandle<Engine::Image> _scrollIcon;
  Engine::ComponentHandle<UI::VFXBounceEffect> _vfxUpgradeEffect;
  std::shared_ptr<UI::UiManager> _uiManager;
  std::shared_ptr<Items::ItemsManager> _itemManager;
  std::shared_ptr<Gear::EquipmentsUpgradeManager> _equipmentsUpgradeManager;
  std::shared_ptr<Inventories::InventoriesManager> _inventoriesManager;
  ItemStatTexts _statTexts;
  std::shared_ptr<Items::Item> _lastData;
  UI::PopupButtons _buttons;
  Engine::SubscriptionToken _upgradedToken;
  UI::InFlightGuard _purchasing;
};

}  // namespace Implementations::InventoryUI
