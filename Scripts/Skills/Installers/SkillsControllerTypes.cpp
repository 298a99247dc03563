#include "Skills/Installers/SkillsControllerTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Skills/Basics/SkillsConfig.h"
#include "Skills/Basics/SpecializationData.h"
#include "Skills/Installers/SkillsManagerInstaller.h"
#include "Skills/Installers/SkillsTypes.h"
#include "Skills/Specifics/Controllers/SkillsController.h"
#include "Turrets/Installers/TurretsTypes.h"

namespace Implementations::Skills {

void RegisterSkillsControllerTypes(Engine::TypeRegistry& registry) {
  RegisterSkillsTypes(registry);
  Turrets::RegisterTurretsTypes(registry);
  Engine::RegisterTypes<SpecializationData, SkillsConfig, SkillsManagerInstaller, SkillsController>(registry);
}

}  // namespace Implementations::Skills
