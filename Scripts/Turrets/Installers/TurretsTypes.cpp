#include "Turrets/Installers/TurretsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Turrets/Specifics/PlayerUnitsController.h"
#include "Turrets/Specifics/SkillCombatController.h"
#include "Turrets/Specifics/Turret.h"
#include "Turrets/Specifics/TurretCombatController.h"
#include "Units/Installers/UnitsTypes.h"

namespace Implementations::Turrets {

void RegisterTurretsTypes(Engine::TypeRegistry& registry) {
  Units::RegisterUnitsTypes(registry);
  Engine::RegisterTypes<Turret, PlayerUnitsController, TurretCombatController, SkillCombatController>(registry);
}

}  // namespace Implementations::Turrets
