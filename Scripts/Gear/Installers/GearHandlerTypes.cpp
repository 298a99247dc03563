/*
 * Registers the player's equipment handlers and controller, then passes the same registry on to
 * the cheat registration. The manager includes look unused but supply the full definitions that
 * registering the handlers needs, so they should not be trimmed.
 */
#include "Gear/Installers/GearHandlerTypes.h"
#include "Gear/Installers/GearCheatTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Gear/Specifics/Handlers/ArmorAttributeHandler.h"
#include "Gear/Specifics/Handlers/HelmetAttributeHandler.h"
#include "Gear/Specifics/Handlers/MainWeaponHandler.h"
#include "Gear/Specifics/Handlers/PlayerDeviceAttributeHandler.h"
#include "Gear/Specifics/Handlers/SecondWeaponHandler.h"
#include "Gear/Specifics/Handlers/WeaponAttributeHandler.h"
#include "Gear/Specifics/PlayerEquipmentController.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Gear {

void RegisterGearHandlerTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<WeaponAttributeHandler, MainWeaponHandler, SecondWeaponHandler, PlayerDeviceAttributeHandler,
                        PlayerEquipmentController, GarmentAttributeHandler, ArmorAttributeHandler,
                        HelmetAttributeHandler>(registry);
  // Called without a condition, because the build check lives inside the function and it does
  // nothing when `NDEBUG` is defined.
  RegisterGearCheatTypes(registry);
}

}  // namespace Implementations::Gear
