#pragma once

#include <memory>
#include <string_view>

#include "Conditions/Basics/Condition.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Tutorial/Specifics/TutorialStepAnchor.h"

namespace Implementations::Tutorial {

/// Completes its step when its condition (authored in place, used directly) reports
/// satisfied. Activation subscribes and initialises the condition, so a condition that
/// already holds completes the step inside the activation. A disabled anchor stops
/// listening, so the step is never completed behind its back; one whose condition was met
/// meanwhile completes the step when it is activated again.
/// Content: the anchor's fields and "_condition".
class TutorialStepConditionAnchor final
    : public Engine::Injectable<TutorialStepConditionAnchor,
                                Engine::Registered<TutorialStepConditionAnchor, TutorialStepAnchor>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialStepConditionAnchor, Game";

  ~TutorialStepConditionAnchor() override;

  /// Has the container inject the condition.
  void Construct(Engine::Resolver& resolver);
  void SetCondition(std::shared_ptr<Conditions::Condition> condition) { _condition = std::move(condition); }
  void Activate() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void OnUnregistering() override;

 private:
  std::shared_ptr<Conditions::Condition> _condition;
  Engine::SubscriptionToken _satisfied;
};

}  // namespace Implementations::Tutorial
