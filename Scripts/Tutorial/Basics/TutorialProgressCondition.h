#pragma once

#include <string>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Tutorial {

class TutorialManager;

/// The base of the conditions that answer from the tutorial's progress in one sequence
/// ("_sequenceId"): it checks at its initialise and at each completion the tutorial raises
/// for the id the kind follows, and a one-shot one then stops listening.
class TutorialProgressCondition : public Conditions::Condition, public Engine::Injectable<TutorialProgressCondition> {
 public:
  ~TutorialProgressCondition() override { Unsubscribe(); }

  void Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }
  void Initialize() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  TutorialProgressCondition() = default;
  explicit TutorialProgressCondition(std::string sequenceId) : _sequenceId(std::move(sequenceId)) {}

  /// The tutorial's event of the completions this kind follows.
  virtual Engine::Event<const std::string&>& Completions(TutorialManager& tutorialManager) const = 0;
  /// The id, among those completions, that concerns this condition.
  virtual const std::string& FollowedId() const = 0;
  /// A one-shot one stops listening; then the change is announced before the satisfaction.
  void OnSatisfying() override;

  TutorialManager* Manager() const { return _tutorialManager; }
  const std::string& SequenceId() const { return _sequenceId; }

 private:
  void Unsubscribe();

  std::string _sequenceId;
  TutorialManager* _tutorialManager = nullptr;
  Engine::Event<const std::string&>* _followed = nullptr;  // where the subscription is
  Engine::SubscriptionToken _completed;
};

}  // namespace Implementations::Tutorial
