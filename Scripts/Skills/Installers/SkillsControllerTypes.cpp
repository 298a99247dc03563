/*
 * Registers the types behind the skills controller, pulling in the groups they build on first. A
 * caller therefore needs just this one call for the whole chain.
 */
#include "Skills/Installers/SkillsControllerTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Gameplay/Installers/LevelRunTypes.h"
#include "Skills/Basics/SkillsConfig.h"
#include "Skills/Basics/SpecializationData.h"
#include "Skills/Installers/SkillsManagerInstaller.h"
#include "Skills/Installers/SkillsTypes.h"
#include "Skills/Specifics/Behaviours/ResetGachaBehaviour.h"
#include "Skills/Specifics/Controllers/SkillsController.h"
#include "Turrets/Installers/TurretsTypes.h"

namespace Implementations::Skills {

void RegisterSkillsControllerTypes(Engine::TypeRegistry& registry) {
  // This call brings in the levels and units as well, so they are in place before the turrets and
  // level run types follow.
  RegisterSkillsTypes(registry);
  Turrets::RegisterTurretsTypes(registry);
  Gameplay::RegisterLevelRunTypes(registry);
  Engine::RegisterTypes<SpecializationData, SkillsConfig, SkillsManagerInstaller, SkillsController,
                        ResetGachaBehaviour>(registry);
}

}  // namespace Implementations::Skills
