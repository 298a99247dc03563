/*
 * Answers whether one step of a sequence is behind the current one, rechecking as steps complete.
 */
#include "Tutorial/Basics/TutorialStepCompletedCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

bool TutorialStepCompletedCondition::IsSatisfying() const {
  // Without a manager the answer is false. With one, an unknown sequence or step id makes the call
  // throw.
  return Manager() && Manager()->IsTutorialStepCompleted(SequenceId(), _stepId);
}

Engine::Event<const std::string&>& TutorialStepCompletedCondition::Completions(TutorialManager& tutorialManager) const {
  return tutorialManager.OnStepCompleted;
}

std::shared_ptr<Conditions::Condition> TutorialStepCompletedCondition::CopyInstance() const {
  auto copy = std::make_shared<TutorialStepCompletedCondition>(SequenceId(), _stepId);
  CopyFlagsTo(*copy);
  return copy;
}

void TutorialStepCompletedCondition::Serialize(Engine::JsonArchive& archive) {
  // The base reads or writes the sequence id that `_stepId` belongs to.
  TutorialProgressCondition::Serialize(archive);
  archive.Field("_stepId", _stepId);
}

}  // namespace Implementations::Tutorial
