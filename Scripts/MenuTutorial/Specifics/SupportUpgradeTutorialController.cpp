#include "MenuTutorial/Specifics/SupportUpgradeTutorialController.h"

#include "Engine/Tasks/Waits.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::MenuTutorial {

void SupportUpgradeTutorialController::Begin(bool atOnce) {
  if (atOnce) CompleteStartStep();
  else CompleteAfterDelay().Forget();
}

Engine::Task<> SupportUpgradeTutorialController::CompleteAfterDelay() {
  // The support shards just arrived (a case was taken): let the reward show before the lesson.
  co_await Engine::Delay(kStartDelaySeconds, DestroyCancellationToken());
  CompleteStartStep();
}

}  // namespace Implementations::MenuTutorial
