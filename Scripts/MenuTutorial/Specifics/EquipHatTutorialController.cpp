/*
 * Holds back the hat lesson's start step while the support upgrade popup covers the menu. With no
 * UI manager or no open popup, the step completes without waiting.
 */
#include "MenuTutorial/Specifics/EquipHatTutorialController.h"

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Waits.h"
#include "SupportsUI/Specifics/UpgradeSupportsPopup.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::MenuTutorial {

void EquipHatTutorialController::Begin(bool) { StartTutorial().Forget(); }

Engine::Task<> EquipHatTutorialController::StartTutorial() {
  if (UI::UiManager* uiManager = GetUiManager()) {
    const Engine::ComponentHandle<SupportsUI::UpgradeSupportsPopup> popup(uiManager->GetUiElement<SupportsUI::UpgradeSupportsPopup>());
    // The lambda owns a copy of the handle and tests it before use, so a popup destroyed while
    // open also ends the wait.
    if (popup && popup.Get()->IsActiveAndEnabled())
      co_await Engine::WaitUntil([popup] { return !popup || !popup.Get()->IsActiveAndEnabled(); },
                                 DestroyCancellationToken());
  }
  CompleteStartStep();
}

}  // namespace Implementations::MenuTutorial
