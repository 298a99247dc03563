#pragma once

#include <memory>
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
class Text;
}  // namespace Engine
namespace Implementations::Fundamentals {
class IData;
}
namespace Implementations::Gear {
class EquipmentsUpgradeManager;
class IEquipmentsManager;
class StatsManager;
}  // namespace Implementations::Gear
namespace Implementations::Items {
class Item;
class ItemsManager;
}  // namespace Implementations::Items
namespace Implementations::UI {
class BaseDataContainer;
class UiManager;
}  // namespace Implementations::UI

namespace Implementations::InventoryUI {

/// The equip popup (layer 10): the item now worn in the offered item's slot (hidden when the
/// slot is empty) beside the offered item, each with its stat (a bag's as its bonus in per
/// cent); the equip button wears the offered item in the slot of its kind (every weapon kind
/// takes the main weapon slot) and closes, the close button only closes. Only the first equip
/// press of an opening counts; an item of no equipment kind is shown and not equipped.
/// Content: the screen's fields, "_closeButton", "_equipButton" (engine buttons),
/// "_currentItemContainer", "_newItemContainer" (item cards), "_statValueText",
/// "_newStatValueText".
class EquipItemPopup
    : public Engine::Injectable<EquipItemPopup, Engine::Registered<EquipItemPopup, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.EquipItemPopup, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Gear::StatsManager> statsManager,
                 std::shared_ptr<Items::ItemsManager> itemsManager,
                 std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager);

  /// Offers `item` against the item worn in its slot.
  void Initialize(std::shared_ptr<Fundamentals::IData> item);
  /// Writes the offered item's stat label.
  void UpdateStatsViews();

  void EquipClickHandler();
  void CloseClickHandler();

  std::shared_ptr<Items::Item> NewItem() const { return _newItem; }
  std::shared_ptr<Items::Item> LastData() const { return _lastData; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Equip();

  Engine::ComponentHandle<Engine::Button> _closeButton, _equipButton;
  Engine::ComponentHandle<UI::BaseDataContainer> _currentItemContainer, _newItemContainer;
  Engine::ComponentHandle<Engine::Text> _statValueText, _newStatValueText;
  std::shared_ptr<UI::UiManager> _uiManager;
  std::shared_ptr<Items::ItemsManager> _itemsManager;
  std::shared_ptr<Gear::IEquipmentsManager> _equipmentsManager;
  ItemStatTexts _statTexts;
  std::shared_ptr<Items::Item> _newItem;
  std::shared_ptr<Items::Item> _lastData;
  UI::PopupButtons _buttons;
  UI::InFlightGuard _equipping;
};

}  // namespace Implementations::InventoryUI
