#include "MenuTutorial/Specifics/WeaponUpgradeTutorialController.h"

namespace Implementations::MenuTutorial {

void WeaponUpgradeTutorialController::Begin(bool) { CompleteStartStep(); }

}  // namespace Implementations::MenuTutorial
