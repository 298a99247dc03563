/*
 * Teaches the player about drops by turning game events into completed tutorial steps. Enabling
 * waits for construction, then Begin subscribes to the landing, collection and highlight-reset
 * events. The first landing ends the wait step and starts the highlight; a collection or the lift
 * of that highlight ends the selected step. The subscription tokens show which listeners are live,
 * so Begin can run again after a disable without doubling them.
 */
#include "Tutorial/Specifics/Gameplay/GameplayDropTutorialController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "GameplayUI/Specifics/TutorialScreen.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Tutorial/Specifics/Gameplay/TutorialGameplayDropChecker.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Tutorial {

void GameplayDropTutorialController::Construct(TutorialManager& tutorialManager, Events::EventsManager& eventsManager,
                                               std::shared_ptr<UI::UiManager> uiManager) {
  _tutorialManager = &tutorialManager;
  _eventsManager = &eventsManager;
  _uiManager = std::move(uiManager);
  // Set last: StartWhenConstructed polls this flag, and Begin then uses both manager pointers
  // without a null check.
  _isConstructed = true;
}

void GameplayDropTutorialController::SetHighlightController(HighlightController* highlight) {
  _highlightController = Engine::ComponentHandle<HighlightController>(highlight);
}

void GameplayDropTutorialController::SetSteps(TutorialStepAnchor* waitStep, TutorialStepAnchor* dropSelectedStep) {
  _waitStep = Engine::ComponentHandle<TutorialStepAnchor>(waitStep);
  _dropSelectedStep = Engine::ComponentHandle<TutorialStepAnchor>(dropSelectedStep);
}

void GameplayDropTutorialController::SetDropChecker(TutorialGameplayDropChecker* checker) {
  _dropChecker = Engine::ComponentHandle<TutorialGameplayDropChecker>(checker);
}

HighlightController* GameplayDropTutorialController::Highlight() const { return _highlightController.Get(); }
TutorialStepAnchor* GameplayDropTutorialController::WaitStep() const { return _waitStep.Get(); }
TutorialStepAnchor* GameplayDropTutorialController::DropSelectedStep() const { return _dropSelectedStep.Get(); }
TutorialGameplayDropChecker* GameplayDropTutorialController::DropChecker() const { return _dropChecker.Get(); }

void GameplayDropTutorialController::OnEnable() { StartWhenConstructed().Forget(); }

// Goes straight on when Construct has already run, otherwise looks again each frame. The wait
// takes the disable token, so a component switched off before its construction does not begin the
// lesson later.
Engine::Task<> GameplayDropTutorialController::StartWhenConstructed() {
  while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  Begin();
}

void GameplayDropTutorialController::Begin() {
  // Checked before any subscription, so a lesson already passed neither listens for drops nor
  // activates the checker.
  if (_tutorialManager->IsTutorialSequenceCompleted(_gameplayDropSequence)) {
    GetGameObject().SetActive(false);
    return;
  }
  // Once a drop has been taught, enabling the component again restores only the collection and
  // reset listeners.
  if (!_dropToken && !_isDropTaught)
    _dropToken = _eventsManager->Subscribe<Levels::DropDroppedEvent>(
        [this](Levels::DropDroppedEvent& event) { OnFirstDrop(event.GetGameplayDrop()); });
  if (!_receivedToken)
    _receivedToken = _eventsManager->Subscribe<Levels::DropReceivedEvent>([this](Levels::DropReceivedEvent&) {
      CompleteSelectedStep();
    });
  if (!_resetToken)
    _resetToken = _eventsManager->Subscribe<Events::TutorialObjectHighlightReset>(
        [this](Events::TutorialObjectHighlightReset& event) {
          // Only the lift of the taught drop's highlight: a reminder's highlight of an enemy
          // lifted before this drop was shown would otherwise end the lesson unseen.
          if (_isDropTaught && event.Attributable != nullptr && event.Attributable == _drop.Get()) CompleteSelectedStep();
        });
  if (auto* checker = _dropChecker.Get()) checker->Activate();
}

void GameplayDropTutorialController::OnFirstDrop(Levels::GameplayDrop* drop) {
  // A null drop does not use up the lesson, while a second real drop is ignored.
  if (drop == nullptr || _isDropTaught) return;
  _isDropTaught = true;
  // Stored before the highlight is requested, because the reset listener compares the event's
  // object with this handle and would otherwise not recognise the lift.
  _drop = Engine::ComponentHandle<Levels::GameplayDrop>(drop);
  if (_uiManager) _screen = Engine::ComponentHandle<GameplayUI::TutorialScreen>(_uiManager->GetUiElement<GameplayUI::TutorialScreen>());
  Engine::Log::Info("Tutorial: the first drop '{}' landed", drop->GetGameObject().Name());
  // The wait step is completed before the highlight starts, so the steps end in order: the lift of
  // that highlight completes the next one.
  if (auto* anchor = _waitStep.Get()) anchor->Complete();
  if (auto* highlight = _highlightController.Get()) highlight->ApplyHighlight(drop, false);
  // One landing is enough. Clearing the token afterwards keeps Unsubscribe from handing it back a
  // second time.
  if (_eventsManager && _dropToken) _eventsManager->Unsubscribe<Levels::DropDroppedEvent>(_dropToken);
  _dropToken = {};
}

// Both the collection and the lift of the highlight lead here, so the anchor's Complete can be
// called more than once for the same drop.
void GameplayDropTutorialController::CompleteSelectedStep() {
  if (auto* anchor = _dropSelectedStep.Get()) anchor->Complete();
}

void GameplayDropTutorialController::Unsubscribe() {
  if (_eventsManager) {
    if (_dropToken) _eventsManager->Unsubscribe<Levels::DropDroppedEvent>(_dropToken);
    if (_receivedToken) _eventsManager->Unsubscribe<Levels::DropReceivedEvent>(_receivedToken);
    if (_resetToken) _eventsManager->Unsubscribe<Events::TutorialObjectHighlightReset>(_resetToken);
  }
  // Empty tokens are what lets Begin subscribe again at the next enable.
  _dropToken = _receivedToken = _resetToken = {};
}

// The taught flag and the drop handle are kept, so enabling the component again does not teach a
// second drop.
void GameplayDropTutorialController::OnDisable() {
  // The overlay is left up: it is the run's one tutorial screen, and the menu's case lesson
  // that follows the tutorial level in the same run moves it to its own layer and uses it.
  Unsubscribe();
  _screen = {};
}

void GameplayDropTutorialController::Serialize(Engine::JsonArchive& archive) {
  // Only the content wiring is archived; the taught flag, the drop and the tokens belong to the
  // running instance.
  archive.Field("_gameplayDropSequence", _gameplayDropSequence);
  archive.Field("_highlightController", _highlightController);
  archive.Field("_waitStep", _waitStep);
  archive.Field("_dropSelectedStep", _dropSelectedStep);
  archive.Field("_dropChecker", _dropChecker);
}

}  // namespace Implementations::Tutorial
