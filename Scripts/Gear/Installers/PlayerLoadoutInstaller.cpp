/*
 * Binds `PlayerLoadout` to the interface that the skills ask for.
 */
#include "Gear/Installers/PlayerLoadoutInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Skills/Basics/SkillsManager.h"
#include "Gear/Specifics/PlayerLoadout.h"

namespace Implementations::Gear {

// Registered under the interface only and not as an entry point, unlike the manager installers.
void PlayerLoadoutInstaller::Install(Engine::ContainerBuilder& builder) { builder.Register<PlayerLoadout>().As<Skills::IPlayerLoadout>(); }

}  // namespace Implementations::Gear
