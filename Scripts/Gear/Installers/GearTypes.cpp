#include "Gear/Installers/GearTypes.h"

#include "Cases/Basics/CasesManager.h"
#include "Combat/Installers/CombatTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gear/Basics/EquipmentsConfig.h"
#include "Gear/Basics/EquipmentsUpgradeConfig.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Gear/Basics/SupportsUpgradeConfig.h"
#include "Gear/Basics/UpgradeData.h"
#include "Gear/Installers/EquipmentsManagerInstaller.h"
#include "Gear/Installers/EquipmentsUpgradeManagerInstaller.h"
#include "Gear/Installers/PlayerLoadoutInstaller.h"
#include "Gear/Installers/StatsManagerInstaller.h"
#include "Gear/Installers/SupportsUpgradeManagerInstaller.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Gear/Specifics/Attributes/UpgradeStatsModifierAttribute.h"
#include "Gear/Specifics/Cheats/CaseCheat.h"
#include "Gear/Specifics/Cheats/EquipmentsCheat.h"
#include "Gear/Specifics/Cheats/InventoryCheat.h"
#include "Gear/Specifics/Cheats/WinCheatGameplay.h"
#include "Gear/Specifics/Cheats/WinCheatMenu.h"
#include "Gear/Specifics/Handlers/ArmorAttributeHandler.h"
#include "Gear/Specifics/Handlers/HelmetAttributeHandler.h"
#include "Gear/Specifics/Handlers/MainWeaponHandler.h"
#include "Gear/Specifics/Handlers/PlayerDeviceAttributeHandler.h"
#include "Gear/Specifics/Handlers/SecondWeaponHandler.h"
#include "Gear/Specifics/Handlers/WeaponAttributeHandler.h"
#include "Gear/Specifics/PlayerEquipmentController.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Installers/ItemsTypes.h"
#include "Purchases/Installers/PurchasesTypes.h"
#include "Status/Installers/StatusTypes.h"
#include "Units/Installers/UnitsTypes.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::Gear {

void RegisterGearTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterInjectionTypes(registry);
  Inventories::RegisterInventoriesTypes(registry);
  Purchases::RegisterPurchasesTypes(registry);
  Combat::RegisterCombatTypes(registry);
  Combat::RegisterDeviceTypes(registry);
  Status::RegisterStatusTypes(registry);
  Units::RegisterUnitsTypes(registry);
  Engine::RegisterTypes<EquipmentAttribute, WeaponAttribute, GarmentAttribute, MainWeaponAttribute,
                        SecondWeaponAttribute, ArmorAttribute, HatAttribute, BagAttribute, ScrollsPriceAttribute,
                        SoftPriceAttribute, ShardsPriceAttribute, UpgradeData, EquipmentsConfig,
                        EquipmentsUpgradeConfig, EquipmentsManagerInstaller, EquipmentsUpgradeManagerInstaller,
                        StatsManagerInstaller, PlayerLoadoutInstaller>(registry);
  Engine::RegisterTypes<UpgradeStatsModifierAttribute, SupportUpgradeData, SupportsUpgradeConfig,
                        SupportsUpgradeManagerInstaller>(registry);
  Engine::RegisterTypes<WeaponAttributeHandler, MainWeaponHandler, SecondWeaponHandler, PlayerDeviceAttributeHandler,
                        PlayerEquipmentController, GarmentAttributeHandler, ArmorAttributeHandler,
                        HelmetAttributeHandler>(registry);
#ifndef NDEBUG
  // The developer tools exist in Debug builds only.
  Engine::RegisterTypes<EquipmentsCheat, InventoryCheat, WinCheatGameplay, WinCheatMenu, CaseCheat>(registry);
#endif
  // A worn item is saved with its equipped marker.
  Engine::RegisterTypes<Units::SelectedEffectAttribute>(Items::ItemRecordTypes());
}

}  // namespace Implementations::Gear
