/*
 * Registers the inventory module's four types with the type registry in one call. The items' types
 * go in first, through their own function, so a caller of this one gets both sets registered.
 */
#include "Inventories/Installers/InventoriesTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Inventories/Basics/InventoriesConfig.h"
#include "Inventories/Installers/InventoriesManagerInstaller.h"
#include "Inventories/Specifics/Attributes/CapacityAttribute.h"
#include "Inventories/Specifics/Components/Inventory.h"
#include "Items/Installers/ItemsTypes.h"

namespace Implementations::Inventories {

void RegisterInventoriesTypes(Engine::TypeRegistry& registry) {
  Items::RegisterItemsTypes(registry);
  Engine::RegisterTypes<InventoriesConfig, InventoriesManagerInstaller, CapacityAttribute, Inventory>(registry);
}

}  // namespace Implementations::Inventories
