/*
 * Opens the case lesson after three gates: injection, an unfinished sequence with a high enough
 * level, and the loading screen being gone. It then moves the tutorial overlay to another layer
 * before completing the start step, so the step begins with the overlay already in place. No
 * condition object is involved, and disabling ends the task through its token.
 */
#include "MenuTutorial/Specifics/OpenCaseTutorialController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Levels/Basics/LevelsManager.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/LoadingScreen.h"
#include "UI/Specifics/UiContainer.h"

namespace Implementations::MenuTutorial {

void OpenCaseTutorialController::Construct(std::shared_ptr<UI::UiManager> uiManager,
                                           Tutorial::TutorialManager& tutorialManager,
                                           Levels::LevelsManager& levelsManager) {
  _uiManager = std::move(uiManager);
  _tutorialManager = &tutorialManager;
  _levelsManager = &levelsManager;
  _isConstructed = true;
}

void OpenCaseTutorialController::OnEnable() { StartWhenConstructed().Forget(); }

Engine::Task<> OpenCaseTutorialController::StartWhenConstructed() {
  const Engine::CancellationToken token = DisableCancellationToken();
  while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  // With kFirstLevelWithCases at 2, an available level of 1 stops here and 2 goes on. The test
  // runs once per enable, so a level gained later counts from the next enable.
  if (_tutorialManager->IsTutorialSequenceCompleted(_tutorialSequence) ||
      _levelsManager->AvailableLevel() < kFirstLevelWithCases)
    co_return;
  // A local owner keeps the manager alive across the wait below, whatever happens to the
  // component's own pointer.
  const std::shared_ptr<UI::UiManager> uiManager = _uiManager;
  const Engine::ComponentHandle<GameplayUI::TutorialScreen> screen(uiManager->GetUiElement<GameplayUI::TutorialScreen>());
  const Engine::ComponentHandle<UI::LoadingScreen> loading(uiManager->GetUiElement<UI::LoadingScreen>());
  // A loading screen that is destroyed counts as gone, just like one that is disabled.
  if (loading && loading.Get()->IsActiveAndEnabled())
    co_await Engine::WaitUntil([loading] { return !loading || !loading.Get()->IsActiveAndEnabled(); }, token);
  // The handle was taken before the wait, so it is resolved again here. Without an overlay the
  // move is skipped and the start step still completes.
  if (auto* tutorialScreen = screen.Get()) {
    try {
      uiManager->GetUiContainer(kTutorialScreenLayer).AddElement(*tutorialScreen);
    } catch (const std::logic_error&) {
      // No layer is registered (the scene is going away): the overlay stays where it is.
    }
  }
  if (auto* anchor = _startStepAnchor.Get()) anchor->Complete();
}

void OpenCaseTutorialController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tutorialSequence", _tutorialSequence);
  archive.Field("_startStepAnchor", _startStepAnchor);
  // Only the sequence id is mandatory. An unset anchor passes reading, and the task then ends
  // without completing a step.
  if (archive.IsReading() && _tutorialSequence.empty())
    archive.FailRequired("_tutorialSequence", "a tutorial sequence id");
}

}  // namespace Implementations::MenuTutorial
