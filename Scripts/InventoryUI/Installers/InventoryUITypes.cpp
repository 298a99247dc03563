#include "InventoryUI/Installers/InventoryUITypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "InventoryUI/Installers/SellDuplicatesServiceInstaller.h"
#include "InventoryUI/Installers/SortingItemsServiceInstaller.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::InventoryUI {

void RegisterInventoryUITypes(Engine::TypeRegistry& registry) {
  Inventories::RegisterInventoriesTypes(registry);
  UI::RegisterUiTypes(registry);
  Engine::RegisterTypes<SellDuplicatesServiceInstaller, SortingItemsServiceInstaller>(registry);
}

}  // namespace Implementations::InventoryUI
