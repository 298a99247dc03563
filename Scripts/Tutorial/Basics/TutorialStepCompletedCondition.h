#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Tutorial/Basics/TutorialProgressCondition.h"

namespace Implementations::Tutorial {

/// Holds once the tutorial counts step "_stepId" of "_sequenceId" as completed (the sequence is passed, or the step lies before its current step); it checks at its initialise and at each completed step of that id, and a one-shot one then stops listening. The tutorial's errors for ids it cannot place reach whoever asked. A copy carries both ids.
class TutorialStepCompletedCondition final : public TutorialProgressCondition {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.TutorialStepCompletedCondition, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepCompletedCondition, Conditions::Condition>;

  TutorialStepCompletedCondition() = default;
  TutorialStepCompletedCondition(std::string sequenceId, std::string stepId)
      : TutorialProgressCondition(std::move(sequenceId)), _stepId(std::move(stepId)) {}

  bool IsSatisfying() const override;
  std::shared_ptr<Conditions::Condition> CopyInstance() const override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::Event<const std::string&>& Completions(TutorialManager& tutorialManager) const override;
  const std::string& FollowedId() const override { return _stepId; }

 private:
  std::string _stepId;
};

}  // namespace Implementations::Tutorial
