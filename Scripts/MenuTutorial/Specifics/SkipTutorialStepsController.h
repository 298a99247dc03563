#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "MenuTutorial/Basics/ConditionStart.h"

namespace Implementations::Conditions {
class Condition;
}
namespace Implementations::Tutorial {
class TutorialManager;
}

namespace Implementations::MenuTutorial {

/// Skips steps of a lesson that the player has done another way: when enabled (once
/// injected) and while "_sequenceId" is not passed, it starts "_skipCondition" (authored in
/// place); when that is met (already when enabled, or later) it runs `SkipSteps`.
/// Content: "_skipCondition", "_sequenceId", "_stepsId" (step ids in their sequence's order).
class SkipTutorialStepsController : public Engine::Registered<SkipTutorialStepsController, Engine::Component>,
                                    public Engine::Injectable<SkipTutorialStepsController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.SkipTutorialStepsController, Game";

  void Construct(Engine::Resolver& resolver, Tutorial::TutorialManager& tutorialManager);
  void SetParts(std::shared_ptr<Conditions::Condition> skipCondition, std::string sequenceId,
                std::vector<std::string> stepsId);

  /// Completes, in list order, each listed step not yet complete: the tutorial completes
  /// only a current step, so a list that follows the current step skips it and the steps
  /// after it one by one, and a listed step that is neither complete nor current is passed
  /// over. Throws `std::invalid_argument` for a sequence or step the tutorial cannot place.
  void SkipSteps();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> StartWhenConstructed();

  std::shared_ptr<Conditions::Condition> _skipCondition;
  std::string _sequenceId;
  std::vector<std::string> _stepsId;
  Engine::Resolver* _objectResolver = nullptr;
  Tutorial::TutorialManager* _tutorialManager = nullptr;
  ConditionStart _conditionStart;
  bool _isConstructed = false;
};

}  // namespace Implementations::MenuTutorial
