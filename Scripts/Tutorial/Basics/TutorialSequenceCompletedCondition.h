#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Tutorial/Basics/TutorialProgressCondition.h"

namespace Implementations::Tutorial {

/// Holds once the tutorial counts "_sequenceId" as passed; it checks at its initialise and at each passed sequence of that id, and a one-shot one then stops listening. A copy carries the sequence id.
class TutorialSequenceCompletedCondition final : public TutorialProgressCondition {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.TutorialSequenceCompletedCondition, Game";
  using RegisteredBases = Engine::BasesOf<TutorialSequenceCompletedCondition, Conditions::Condition>;

  TutorialSequenceCompletedCondition() = default;
  explicit TutorialSequenceCompletedCondition(std::string sequenceId) : TutorialProgressCondition(std::move(sequenceId)) {}

  bool IsSatisfying() const override;
  std::shared_ptr<Conditions::Condition> CopyInstance() const override;

 protected:
  Engine::Event<const std::string&>& Completions(TutorialManager& tutorialManager) const override;
  const std::string& FollowedId() const override { return SequenceId(); }
};

}  // namespace Implementations::Tutorial
