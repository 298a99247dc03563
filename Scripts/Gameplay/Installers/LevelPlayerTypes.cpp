/*
 * Registers the player's scene components together with the assets preloader.
 */
#include "Gameplay/Installers/LevelPlayerTypes.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Specifics/Player/BarricadeOwnerBinder.h"
#include "Gameplay/Specifics/Player/DeviceRotator.h"
#include "Gameplay/Specifics/Player/PlayerCombatController.h"
#include "Gameplay/Specifics/Preloading/AssetsPreloader.h"

namespace Implementations::Gameplay {

void RegisterLevelPlayerTypes(Engine::TypeRegistry& registry) {
  // The list sets up no base types of its own; `RegisterLevelRunTypes` calls this last, when the
  // tags and step types are already in.
  Engine::RegisterTypes<PlayerCombatController, DeviceRotator, BarricadeOwnerBinder, AssetsPreloader>(registry);
}

}  // namespace Implementations::Gameplay
