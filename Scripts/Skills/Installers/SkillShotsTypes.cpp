/*
 * Hands five shoot attribute handlers and four projectile controllers to the type registry in a
 * single call. Unlike `RegisterSkillsTypes`, it registers no prerequisites itself, so the caller
 * has to keep the order.
 */
#include "Skills/Installers/SkillShotsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Skills/Specifics/Projectiles/BurgerController.h"
#include "Skills/Specifics/Projectiles/LandingController.h"
#include "Skills/Specifics/Projectiles/MineController.h"
#include "Skills/Specifics/Projectiles/MolotovController.h"
#include "Skills/Specifics/Shots/BarbellShootAttributeHandler.h"
#include "Skills/Specifics/Shots/BurgerShootAttributeHandler.h"
#include "Skills/Specifics/Shots/MineShootAttributeHandler.h"
#include "Skills/Specifics/Shots/MolotovShootAttributeHandler.h"
#include "Skills/Specifics/Shots/PianoShootAttributeHandler.h"

namespace Implementations::Skills {

void RegisterSkillShotsTypes(Engine::TypeRegistry& registry) {
  // A new handler or controller of this kind has to be added to this list to be registered here.
  Engine::RegisterTypes<BarbellShootAttributeHandler, BurgerShootAttributeHandler, MineShootAttributeHandler,
                        MolotovShootAttributeHandler, PianoShootAttributeHandler, LandingController, BurgerController,
                        MineController, MolotovController>(registry);
}

}  // namespace Implementations::Skills
