/*
 * Registers the component types around the player's turrets in one call: the turret, the companion
 * controller and its provider, two combat controllers, six shoot handlers and three rotators. The
 * units types go in first through their own function. The buff handler is not in this list;
 * RegisterBuffTypes adds it.
 */
#include "Turrets/Installers/TurretsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Turrets/Specifics/PlayerUnitsController.h"
#include "Turrets/Specifics/PlayerUnitsControllerProvider.h"
#include "Turrets/Specifics/Rotators/FireGunRotator.h"
#include "Turrets/Specifics/Rotators/LaserRotator.h"
#include "Turrets/Specifics/Rotators/TurretRotator.h"
#include "Turrets/Specifics/Shooting/FireGunShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/LaserShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/MegaphoneShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/RocketShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/ShotgunShootAttributeHandler.h"
#include "Turrets/Specifics/Shooting/TurretShootAttributeHandler.h"
#include "Turrets/Specifics/SkillCombatController.h"
#include "Turrets/Specifics/Turret.h"
#include "Turrets/Specifics/TurretCombatController.h"
#include "Units/Installers/UnitsTypes.h"

namespace Implementations::Turrets {

void RegisterTurretsTypes(Engine::TypeRegistry& registry) {
  Units::RegisterUnitsTypes(registry);
  // A new rotator, controller or shoot handler has to join this list to be registered by this
  // function.
  Engine::RegisterTypes<Turret, PlayerUnitsController, PlayerUnitsControllerProvider, TurretCombatController,
                        SkillCombatController, TurretShootAttributeHandler, RocketShootAttributeHandler,
                        ShotgunShootAttributeHandler, MegaphoneShootAttributeHandler, FireGunShootAttributeHandler,
                        LaserShootAttributeHandler, TurretRotator, FireGunRotator, LaserRotator>(registry);
}

}  // namespace Implementations::Turrets
