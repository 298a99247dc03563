/*
 * Single entry point for registering everything the gear code needs in a type registry. It first
 * runs the registration of the modules it builds on, then adds the gear's own attributes, records,
 * configurations and installers, and ends with the handlers. One marker type goes into a different
 * registry, the one for item records, so that call does not depend on the `registry` argument.
 */
#include "Gear/Installers/GearTypes.h"
#include "Gear/Basics/EquipmentsConfig.h"
#include "Gear/Basics/EquipmentsUpgradeConfig.h"
#include "Gear/Basics/SupportsUpgradeConfig.h"
#include "Gear/Basics/UpgradeData.h"
#include "Gear/Installers/GearHandlerTypes.h"

#include "Combat/Installers/CombatTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gear/Installers/EquipmentsManagerInstaller.h"
#include "Gear/Installers/EquipmentsUpgradeManagerInstaller.h"
#include "Gear/Installers/PlayerLoadoutInstaller.h"
#include "Gear/Installers/StatsManagerInstaller.h"
#include "Gear/Installers/SupportsUpgradeManagerInstaller.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Gear/Specifics/Attributes/UpgradeStatsModifierAttribute.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Items/Installers/ItemsTypes.h"
#include "Purchases/Installers/PurchasesTypes.h"
#include "Status/Installers/StatusTypes.h"
#include "Units/Installers/UnitsTypes.h"
#include "Vocabulary/Attributes/UnitMarkers.h"

namespace Implementations::Gear {

void RegisterGearTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterInjectionTypes(registry);
  Inventories::RegisterInventoriesTypes(registry);
  Purchases::RegisterPurchasesTypes(registry);
  // Combat spreads its types over two functions, so both calls are needed.
  Combat::RegisterCombatTypes(registry);
  Combat::RegisterDeviceTypes(registry);
  Status::RegisterStatusTypes(registry);
  Units::RegisterUnitsTypes(registry);
  // The base slot class and its two groups are listed beside the five leaf slots, and each price
  // attribute is named separately, because the list registers exact classes and not whole
  // families.
  Engine::RegisterTypes<EquipmentAttribute, WeaponAttribute, GarmentAttribute, MainWeaponAttribute,
                        SecondWeaponAttribute, ArmorAttribute, HatAttribute, BagAttribute, ScrollsPriceAttribute,
                        SoftPriceAttribute, ShardsPriceAttribute, UpgradeData, EquipmentsConfig,
                        EquipmentsUpgradeConfig, EquipmentsManagerInstaller, EquipmentsUpgradeManagerInstaller,
                        StatsManagerInstaller, PlayerLoadoutInstaller>(registry);
  // The support side has its own record and configuration types, kept in a separate list from the
  // equipment ones.
  Engine::RegisterTypes<UpgradeStatsModifierAttribute, SupportUpgradeData, SupportsUpgradeConfig,
                        SupportsUpgradeManagerInstaller>(registry);
  RegisterGearHandlerTypes(registry);
  // A worn item is saved with its equipped marker.
  Engine::RegisterTypes<Units::SelectedEffectAttribute>(Items::ItemRecordTypes());
}

}  // namespace Implementations::Gear
