/*
 * Adds the duplicate-selling service to the injection container as an entry point and, through
 * AsSelf, under its own class, so code that asks for SellDuplicatesService by type can be given
 * it.
 */
#include "InventoryUI/Installers/SellDuplicatesServiceInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "InventoryUI/Basics/SellDuplicatesService.h"
#include "Items/Basics/ItemsManager.h"
#include "Rewards/Basics/IRewardsService.h"

namespace Implementations::InventoryUI {

void SellDuplicatesServiceInstaller::Install(Engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<SellDuplicatesService>().AsSelf(); }

}  // namespace Implementations::InventoryUI
