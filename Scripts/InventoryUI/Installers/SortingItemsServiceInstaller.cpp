/*
 * Registers SortingItemsService with the container as an entry point that resolves under its own
 * type, which is how the inventory screen can ask for it in its Construct.
 */
#include "InventoryUI/Installers/SortingItemsServiceInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "InventoryUI/Basics/SortingItemsService.h"
#include "Items/Basics/ItemsManager.h"
#include "Rewards/Basics/IRewardsService.h"

namespace Implementations::InventoryUI {

void SortingItemsServiceInstaller::Install(Engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<SortingItemsService>().AsSelf(); }

}  // namespace Implementations::InventoryUI
