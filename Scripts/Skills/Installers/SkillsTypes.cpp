/*
 * Registers the draw, merge and upgrade types together with the two installers that bind their
 * managers. The level and unit groups are registered first because these types build on them, and
 * `RegisterSkillsControllerTypes` in turn starts from this function.
 */
#include "Skills/Installers/SkillsTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Levels/Installers/LevelsTypes.h"
#include "Skills/Basics/GachaConfig.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"
#include "Skills/Basics/UpgradeGameplayData.h"
#include "Skills/Installers/GachaManagerInstaller.h"
#include "Skills/Installers/UpgradeGameplayManagerInstaller.h"
#include "Skills/Specifics/Attributes/SkillIdAttribute.h"
#include "Skills/Specifics/Attributes/StartUpgradeAttribute.h"
#include "Skills/Specifics/Attributes/UpgradeKeyAttribute.h"
#include "Skills/Specifics/Controllers/GachaController.h"
#include "Skills/Specifics/UpgradeWorkshop.h"
#include "Units/Installers/UnitsTypes.h"

namespace Implementations::Skills {

void RegisterSkillsTypes(Engine::TypeRegistry& registry) {
  Levels::RegisterLevelsTypes(registry);
  Units::RegisterUnitsTypes(registry);
  // `SkillsManagerInstaller` is not in this list; it is registered with the skills controller, in
  // the group that runs after this one.
  Engine::RegisterTypes<SkillIdAttribute, UpgradeGameplayData, GameplayUpgradeConfig, GachaConfig, GachaController,
                        UpgradeGameplayManagerInstaller, GachaManagerInstaller, UpgradeKeyAttribute,
                        StartUpgradeAttribute, UpgradeWorkshop>(registry);
}

}  // namespace Implementations::Skills
