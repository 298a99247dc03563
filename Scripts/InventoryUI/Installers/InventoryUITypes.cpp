/*
 * Registers the inventory screen's views and installers, together with the modules they build on,
 * through one call. It runs the inventories' registration, which itself begins with the items,
 * then the UI's, and adds its own list last.
 */
#include "InventoryUI/Installers/InventoryUITypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "InventoryUI/Basics/SellDuplicatesService.h"
#include "Items/Basics/ItemsManager.h"
#include "UI/Basics/UiManager.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "InventoryUI/Installers/SellDuplicatesServiceInstaller.h"
#include "InventoryUI/Installers/SortingItemsServiceInstaller.h"
#include "Gear/Basics/StatsManager.h"
#include "InventoryUI/Specifics/EquipItemPopup.h"
#include "InventoryUI/Specifics/EquipmentSlotContainer.h"
#include "InventoryUI/Specifics/InventoryItemContainer.h"
#include "Units/Basics/UnitsManager.h"
#include "InventoryUI/Specifics/InventoryScreen.h"
#include "InventoryUI/Basics/SortingItemsService.h"
#include "InventoryUI/Specifics/ScrollItemContainer.h"
#include "InventoryUI/Specifics/SellItemPopup.h"
#include "InventoryUI/Specifics/SoldItemContainer.h"
#include "InventoryUI/Specifics/UpgradeItemPopup.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::InventoryUI {

void RegisterInventoryUITypes(Engine::TypeRegistry& registry) {
  Inventories::RegisterInventoriesTypes(registry);
  UI::RegisterUiTypes(registry);
  // The list names the two service installers and not the services themselves;
  // SellDuplicatesServiceInstaller, for one, adds its service to the container in Install. A new
  // view or installer of this module has to be added here to be registered by this call.
  Engine::RegisterTypes<SellDuplicatesServiceInstaller, SortingItemsServiceInstaller, ScrollItemContainer,
                        SoldItemContainer, SellItemPopup, InventoryItemContainer, InventoryScreen,
                        EquipItemPopup, EquipmentSlotContainer, UpgradeItemPopup>(registry);
}

}  // namespace Implementations::InventoryUI
