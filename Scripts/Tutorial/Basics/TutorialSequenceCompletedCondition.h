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

/// Holds once the tutorial counts "_sequenceId" as passed; it checks at its initialise and at each passed sequence of that id, and a one-shot one then stops listening. A copy carries the sequence id.
class TutorialSequenceCompletedCondition final : public Conditions::Condition, public Engine::Injectable<TutorialSequenceCompletedCondition> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.TutorialSequenceCompletedCondition, Game";
  using RegisteredBases = Engine::BasesOf<TutorialSequenceCompletedCondition, Conditions::Condition>;

  TutorialSequenceCompletedCondition() = default;
  TutorialSequenceCompletedCondition(std::string sequenceId) : _sequenceId(std::move(sequenceId)) {}
  ~TutorialSequenceCompletedCondition() override;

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
  TutorialManager* _tutorialManager = nullptr;
  Engine::SubscriptionToken _completed;
};

}  // namespace Implementations::Tutorial
