/*
 * Fits the speed-up button into the shared lesson flow: the base class runs the operations, and
 * the overrides name the button and show or hide its copy.
 */
#include "Tutorial/Specifics/Gameplay/SpeedUpTutorialController.h"

#include <cmath>

#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRect.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "GameplayUI/Specifics/GameplayScreen.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Engine/Time/Time.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Tutorial {

void SpeedUpTutorialController::Construct(std::shared_ptr<UI::UiManager> uiManager, TutorialManager& tutorialManager) {
  // The base needs no gameplay manager here, because WaitsForUnpausedRun() is false and is tested
  // before any pause state.
  ConstructLesson(std::move(uiManager), tutorialManager, nullptr);
}

void SpeedUpTutorialController::EnableSpeedUp() {
  RunWhenUnpaused(SwitchName(), [this] {
    // The tolerance absorbs rounding in the time scale. A scale of 1.0 differs by 0 and passes;
    // 1.5 differs by 0.5 and is left alone.
    if (GameplayUI::GameplayScreen* hud = Hud(); hud != nullptr && std::fabs(Engine::Time::TimeScale() - 1.0f) < 0.01f)
      hud->ChangeSpeedUp();
  });
}

Engine::Button* SpeedUpTutorialController::LessonButton(GameplayUI::GameplayScreen& hud) const { return hud.GetSpeedUpButton(); }

void SpeedUpTutorialController::HideCopy(GameplayUI::TutorialScreen& screen) const { screen.HideSpeedUpButton(); }

void SpeedUpTutorialController::ShowCopy(GameplayUI::TutorialScreen& screen, const Engine::Button& button) const {
  const auto* rect = button.GetGameObject().GetComponent<Engine::RectTransform>();
  // Without a rectangle the copy is placed at (0, 0).
  const glm::vec2 centre = rect != nullptr ? rect->ScreenRect().Center() : glm::vec2(0.0f);
  screen.ShowSpeedUpButton(glm::vec3(centre, 0.0f));
}

}  // namespace Implementations::Tutorial
