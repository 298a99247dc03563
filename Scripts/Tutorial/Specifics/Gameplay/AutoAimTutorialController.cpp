/*
 * Fills in the auto-aim part of the HUD button lesson it derives from: the button being taught,
 * its copy on the tutorial screen and the action behind the switch. That action is queued until
 * the run is unpaused, then turns auto aim on and stops the target checker.
 */
#include "Tutorial/Specifics/Gameplay/AutoAimTutorialController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRect.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "GameplayUI/Specifics/GameplayScreen.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/Gameplay/TutorialSelectedTargetChecker.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Tutorial {

void AutoAimTutorialController::Construct(std::shared_ptr<UI::UiManager> uiManager, TutorialManager& tutorialManager,
                                          Gameplay::GameplayManager& gameplayManager) {
  ConstructLesson(std::move(uiManager), tutorialManager, &gameplayManager);
}

void AutoAimTutorialController::EnableAutoAim() {
  // The HUD and the checker are looked up inside the callback, so they are the ones present when
  // it runs, not when it was queued. A missing HUD does not keep the checker from being stopped.
  RunWhenUnpaused(SwitchName(), [this] {
    if (GameplayUI::GameplayScreen* hud = Hud()) hud->SetAutoAim(true);
    if (TutorialSelectedTargetChecker* checker = _selectedTargetChecker.Get()) checker->Stop();
  });
}

Engine::Button* AutoAimTutorialController::LessonButton(GameplayUI::GameplayScreen& hud) const { return hud.GetAutoAimButton(); }

void AutoAimTutorialController::HideCopy(GameplayUI::TutorialScreen& screen) const { screen.HideAutoAimButton(); }

void AutoAimTutorialController::ShowCopy(GameplayUI::TutorialScreen& screen, const Engine::Button& button) const {
  const auto* rect = button.GetGameObject().GetComponent<Engine::RectTransform>();
  // A button rectangle from (100, 40) to (180, 80) puts the copy at (140, 60, 0); without a
  // RectTransform it goes to the origin.
  const glm::vec2 centre = rect != nullptr ? rect->ScreenRect().Center() : glm::vec2(0.0f);
  screen.ShowAutoAimButton(glm::vec3(centre, 0.0f));
}

void AutoAimTutorialController::Serialize(Engine::JsonArchive& archive) {
  HudButtonLessonController::Serialize(archive);
  archive.Field("_selectedTargetChecker", _selectedTargetChecker);
}

}  // namespace Implementations::Tutorial
