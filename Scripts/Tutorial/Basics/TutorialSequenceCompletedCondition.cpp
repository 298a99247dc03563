/*
 * Answers from the manager's passed list, which already holds the id when `OnSequenceCompleted` is
 * raised.
 */
#include "Tutorial/Basics/TutorialSequenceCompletedCondition.h"

#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

bool TutorialSequenceCompletedCondition::IsSatisfying() const {
  return Manager() && Manager()->IsTutorialSequenceCompleted(SequenceId());
}

Engine::Event<const std::string&>& TutorialSequenceCompletedCondition::Completions(
    TutorialManager& tutorialManager) const {
  return tutorialManager.OnSequenceCompleted;
}

std::shared_ptr<Conditions::Condition> TutorialSequenceCompletedCondition::CopyInstance() const {
  // The copy has no manager yet, so it answers false until `Construct` gives it one.
  auto copy = std::make_shared<TutorialSequenceCompletedCondition>(SequenceId());
  CopyFlagsTo(*copy);
  return copy;
}

}  // namespace Implementations::Tutorial
