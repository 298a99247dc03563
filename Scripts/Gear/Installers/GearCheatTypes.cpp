/*
 * Adds the cheat components to the type registry when `NDEBUG` is not defined, and compiles to an
 * empty function otherwise. The includes sit under the same condition as the registration, so a
 * build with `NDEBUG` does not depend on the cheat headers or the managers they need here.
 */
#include "Gear/Installers/GearCheatTypes.h"

#ifndef NDEBUG
#include "Cases/Basics/CasesManager.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Input/IKeyState.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Gear/Specifics/Cheats/CaseCheat.h"
#include "Gear/Specifics/Cheats/EquipmentsCheat.h"
#include "Gear/Specifics/Cheats/InventoryCheat.h"
#include "Gear/Specifics/Cheats/WinCheatGameplay.h"
#include "Gear/Specifics/Cheats/WinCheatMenu.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#endif

namespace Implementations::Gear {

// The function exists in both kinds of build, so callers need no condition of their own.
// `maybe_unused` is there because the parameter has no use once the body is compiled out.
void RegisterGearCheatTypes([[maybe_unused]] Engine::TypeRegistry& registry) {
#ifndef NDEBUG
  // The developer tools exist in Debug builds only.
  Engine::RegisterTypes<EquipmentsCheat, InventoryCheat, WinCheatGameplay, WinCheatMenu, CaseCheat>(registry);
#endif
}

}  // namespace Implementations::Gear
