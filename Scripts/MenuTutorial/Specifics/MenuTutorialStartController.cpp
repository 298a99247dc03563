/*
 * Carries a menu tutorial from being enabled to its start step: wait for injection, check that the
 * sequence is still open, start the condition, then hand over to the derived class's Begin.
 * Construct and OnEnable may come in either order, since the wait polls a flag that Construct
 * sets.
 */
#include "MenuTutorial/Specifics/MenuTutorialStartController.h"

#include "Conditions/Basics/Condition.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Tutorial/Basics/TutorialManager.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::MenuTutorial {

void MenuTutorialStartController::Construct(Engine::Resolver& resolver, Tutorial::TutorialManager& tutorialManager,
                                            std::shared_ptr<UI::UiManager> uiManager) {
  _objectResolver = &resolver;
  _tutorialManager = &tutorialManager;
  _uiManager = std::move(uiManager);
  // Set last, so the pointers are filled in by the time the waiting task sees the flag.
  _isConstructed = true;
}

void MenuTutorialStartController::SetParts(std::string tutorialSequence, std::shared_ptr<Conditions::Condition> condition,
                                           Engine::ComponentHandle<Tutorial::TutorialStepAnchor> startStepAnchor) {
  _tutorialSequence = std::move(tutorialSequence);
  _condition = std::move(condition);
  _startStepAnchor = startStepAnchor;
}

void MenuTutorialStartController::OnEnable() { StartWhenConstructed().Forget(); }

Engine::Task<> MenuTutorialStartController::StartWhenConstructed() {
  // This token belongs to the enabled period, so the polling loop does not outlive a disable.
  const Engine::CancellationToken token = DisableCancellationToken();
  while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (_tutorialManager->IsTutorialSequenceCompleted(_tutorialSequence)) co_return;
  // Enabling again passes the same condition object through Start again, which injects and
  // initializes it anew.
  _conditionStart.Start(*_objectResolver, _condition, [this](bool atOnce) { Begin(atOnce); });
}

// Drops a pending subscription. A Begin that has already run is not undone here.
void MenuTutorialStartController::OnDisable() { _conditionStart.Stop(); }

void MenuTutorialStartController::CompleteStartStep() {
  if (auto* anchor = _startStepAnchor.Get()) anchor->Complete();
}

void MenuTutorialStartController::Serialize(Engine::JsonArchive& archive) {
  Component::Serialize(archive);
  archive.Field("_tutorialSequence", _tutorialSequence);
  archive.Field("_condition", _condition);
  archive.Field("_startStepAnchor", _startStepAnchor);
  // The checks below apply to reading only, so an incomplete controller can still be written. A
  // missing anchor is accepted, and CompleteStartStep then does nothing.
  if (!archive.IsReading()) return;
  if (_tutorialSequence.empty()) archive.FailRequired("_tutorialSequence", "a tutorial sequence id");
  if (!_condition) archive.FailRequired("_condition", "a condition");
}

}  // namespace Implementations::MenuTutorial
