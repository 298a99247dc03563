/*
 * Completes a list of tutorial steps on the player's behalf once a condition holds. Enabling
 * starts a task that waits for injection, leaves if the sequence is finished, and otherwise passes
 * the condition to ConditionStart with SkipSteps as its callback. Disabling cancels whichever of
 * the two waits is pending.
 */
#include "MenuTutorial/Specifics/SkipTutorialStepsController.h"

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::MenuTutorial {

void SkipTutorialStepsController::Construct(Engine::Resolver& resolver, Tutorial::TutorialManager& tutorialManager) {
  _objectResolver = &resolver;
  _tutorialManager = &tutorialManager;
  _isConstructed = true;
}

void SkipTutorialStepsController::SetParts(std::shared_ptr<Conditions::Condition> skipCondition, std::string sequenceId,
                                           std::vector<std::string> stepsId) {
  _skipCondition = std::move(skipCondition);
  _sequenceId = std::move(sequenceId);
  _stepsId = std::move(stepsId);
}

void SkipTutorialStepsController::OnEnable() { StartWhenConstructed().Forget(); }

Engine::Task<> SkipTutorialStepsController::StartWhenConstructed() {
  const Engine::CancellationToken token = DisableCancellationToken();
  while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (_tutorialManager->IsTutorialSequenceCompleted(_sequenceId)) co_return;
  // The flag telling whether the condition was met at once is ignored, as both cases skip the same
  // steps.
  _conditionStart.Start(*_objectResolver, _skipCondition, [this](bool) { SkipSteps(); });
}

void SkipTutorialStepsController::SkipSteps() {
  // SkipSteps is public and may be called before Construct, in which case it does nothing.
  if (!_tutorialManager) return;
  bool skipped = false;
  // List order matters. With step b current and c after it, the list b, c completes both, while c,
  // b passes over c and completes only b.
  for (const std::string& id : _stepsId) {
    if (_tutorialManager->IsTutorialStepCompleted(_sequenceId, id)) continue;
    _tutorialManager->CompleteTutorialStep(id);
    // Asks again after the request, because a step that is not current stays incomplete. The log
    // line below therefore appears only if at least one step really changed.
    skipped = skipped || _tutorialManager->IsTutorialStepCompleted(_sequenceId, id);
  }
  if (skipped) Engine::Log::Info("Tutorial: '{}' skips the steps already done", _sequenceId);
}

void SkipTutorialStepsController::OnDisable() { _conditionStart.Stop(); }

void SkipTutorialStepsController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_skipCondition", _skipCondition);
  archive.Field("_sequenceId", _sequenceId);
  archive.Field("_stepsId", _stepsId);
  // An empty step list is accepted on reading, and SkipSteps then has nothing to complete.
  if (!archive.IsReading()) return;
  if (!_skipCondition) archive.FailRequired("_skipCondition", "a condition");
  if (_sequenceId.empty()) archive.FailRequired("_sequenceId", "a tutorial sequence id");
}

}  // namespace Implementations::MenuTutorial
