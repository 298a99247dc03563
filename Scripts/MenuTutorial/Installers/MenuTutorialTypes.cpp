/*
 * Collects the registrations that menu tutorial content relies on: the tutorial's types first,
 * then the controllers of this namespace. It keeps no state of its own and works only on the
 * registry it is handed.
 */
#include "MenuTutorial/Installers/MenuTutorialTypes.h"

#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Levels/Basics/LevelsManager.h"
#include "MenuTutorial/Specifics/EquipHatTutorialController.h"
#include "MenuTutorial/Specifics/EquipItemTutorialController.h"
#include "MenuTutorial/Specifics/MenuTutorialStartController.h"
#include "MenuTutorial/Specifics/OpenCaseTutorialController.h"
#include "MenuTutorial/Specifics/OpenRewardTutorial.h"
#include "MenuTutorial/Specifics/SkipTutorialStepsController.h"
#include "MenuTutorial/Specifics/SupportUpgradeTutorialController.h"
#include "MenuTutorial/Specifics/WeaponUpgradeTutorialController.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Installers/TutorialTypes.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::MenuTutorial {

void RegisterMenuTutorialTypes(Engine::TypeRegistry& registry) {
  Tutorial::RegisterTutorialTypes(registry);
  // The list names the shared base MenuTutorialStartController beside classes derived from it,
  // although its pure virtual Begin means no plain instance of it can exist. A new controller must
  // be added here to be registered by this call.
  Engine::RegisterTypes<MenuTutorialStartController, EquipHatTutorialController, SupportUpgradeTutorialController,
                        WeaponUpgradeTutorialController, OpenCaseTutorialController, SkipTutorialStepsController,
                        EquipItemTutorialController, OpenRewardTutorial>(registry);
}

}  // namespace Implementations::MenuTutorial
