#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::InventoryUI {
class InventoryItemContainer;
class InventoryScreen;
}  // namespace Implementations::InventoryUI

namespace Implementations::MenuTutorial {

/// Puts a copy of an inventory row over the real one, so a lesson can point at it above
/// its dimmed background. `ShowItem` (bound to a step's activation) waits until the
/// inventory screen has built its list, takes the first row showing an item whose data id
/// is "_tutorialItemId", binds "_tutorialItem" to that item, moves it to the row's world
/// position and activates it; with no such row nothing is shown.
/// Content: "_tutorialItemId", "_tutorialItem" (a row), "_inventoryScreen".
class EquipItemTutorialController : public Engine::Registered<EquipItemTutorialController, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.EquipItemTutorialController, Game";

  void SetParts(std::string tutorialItemId, Engine::ComponentHandle<InventoryUI::InventoryItemContainer> tutorialItem,
                Engine::ComponentHandle<InventoryUI::InventoryScreen> inventoryScreen) {
    _tutorialItemId = std::move(tutorialItemId);
    _tutorialItem = tutorialItem;
    _inventoryScreen = inventoryScreen;
  }

  Engine::Task<> ShowItem();

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _tutorialItemId;
  Engine::ComponentHandle<InventoryUI::InventoryItemContainer> _tutorialItem;
  Engine::ComponentHandle<InventoryUI::InventoryScreen> _inventoryScreen;
};

}  // namespace Implementations::MenuTutorial
