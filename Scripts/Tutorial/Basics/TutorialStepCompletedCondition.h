#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Tutorial {

class TutorialManager;

/// Holds once the tutorial counts step "_stepId" of "_sequenceId" as completed (the sequence is passed, or the step lies before its current step); it checks at its initialise and at each completed step of that id, and a one-shot one then stops listening. The tutorial's errors for ids it cannot place reach whoever asked. A copy carries both ids.
class TutorialStepCompletedCondition final : public Conditions::Condition, public Engine::Injectable<TutorialStepCompletedCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.TutorialStepCompletedCondition, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepCompletedCondition, Conditions::Condition>;

  TutorialStepCompletedCondition() = default;
  TutorialStepCompletedCondition(std::string sequenceId, std::string stepId) : _sequenceId(std::move(sequenceId)), _stepId(std::move(stepId)) {}
  ~TutorialStepCompletedCondition() override;

  void Construct(TutorialManager& tutorialManager);
  bool IsSatisfying() const override;
  void Initialize() override;
  std::shared_ptr<Conditions::Condition> CopyInstance() const override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// A one-shot one stops listening; then the change is announced before the satisfaction.
  void OnSatisfying() override;

 private:
  void Unsubscribe();

  std::string _sequenceId;
  std::string _stepId;
  TutorialManager* _tutorialManager = nullptr;
  Engine::SubscriptionToken _completed;
};

}  // namespace Implementations::Tutorial
