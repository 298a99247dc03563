#include "Tutorial/Specifics/Gameplay/AutoAimTutorialController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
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
  RunWhenUnpaused(SwitchName(), [this] {
    if (GameplayUI::GameplayScreen* hud = Hud()) hud->SetAutoAim(true);
    if (TutorialSelectedTargetChecker* checker = _selectedTargetChecker.Get()) checker->Stop();
  });
}

Engine::Button* AutoAimTutorialController::LessonButton(GameplayUI::GameplayScreen& hud) const { return hud.GetAutoAimButton(); }

void AutoAimTutorialController::ShowCopy(GameplayUI::TutorialScreen& screen, const Engine::Button& button) const {
  screen.ShowAutoAimButton(button.GetTransform().Position());
}

void AutoAimTutorialController::Serialize(Engine::JsonArchive& archive) {
  HudButtonLessonController::Serialize(archive);
  archive.Field("_selectedTargetChecker", _selectedTargetChecker);
}

}  // namespace Implementations::Tutorial
