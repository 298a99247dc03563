/*
 * Completes the start step as soon as the lesson begins, whatever the flag says.
 */
#include "MenuTutorial/Specifics/WeaponUpgradeTutorialController.h"

#include "Tutorial/Basics/TutorialManager.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::MenuTutorial {

void WeaponUpgradeTutorialController::Begin(bool) { CompleteStartStep(); }

}  // namespace Implementations::MenuTutorial
