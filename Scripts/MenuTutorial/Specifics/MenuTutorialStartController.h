#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "MenuTutorial/Basics/ConditionStart.h"

namespace Implementations::Conditions {
class Condition;
}
namespace Implementations::Tutorial {
class TutorialManager;
class TutorialStepAnchor;
}  // namespace Implementations::Tutorial
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::MenuTutorial {

/// What the three start controllers of the menu tutorials share. When enabled (once
/// injected) and while "_tutorialSequence" is not passed, it starts "_condition" (authored
/// in place, used directly); a condition already met begins the tutorial at once, one met
/// later begins it from its `OnSatisfied`. Beginning is the kind's `Begin`, which ends by
/// completing "_startStepAnchor" (the sequence's first step). Disabling drops the wait.
/// Content: "_tutorialSequence", "_condition", "_startStepAnchor".
class MenuTutorialStartController : public Engine::Registered<MenuTutorialStartController, Engine::Component>,
                                    public Engine::Injectable<MenuTutorialStartController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.MenuTutorialStartController, Game";

  void Construct(Engine::Resolver& resolver, Tutorial::TutorialManager& tutorialManager,
                 std::shared_ptr<UI::UiManager> uiManager);

  /// For authoring in code.
  void SetParts(std::string tutorialSequence, std::shared_ptr<Conditions::Condition> condition,
                Engine::ComponentHandle<Tutorial::TutorialStepAnchor> startStepAnchor);
  bool IsWaitingForCondition() const { return _conditionStart.IsWaiting(); }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// Begins the tutorial; `atOnce` tells that the condition was already met when enabled.
  virtual void Begin(bool atOnce) = 0;
  /// Completes the start step (ignored by the tutorial unless it is current).
  void CompleteStartStep();
  UI::UiManager* GetUiManager() const { return _uiManager.get(); }
  const std::string& TutorialSequence() const { return _tutorialSequence; }

 private:
  Engine::Task<> StartWhenConstructed();

  std::string _tutorialSequence;
  std::shared_ptr<Conditions::Condition> _condition;
  Engine::ComponentHandle<Tutorial::TutorialStepAnchor> _startStepAnchor;
  Engine::Resolver* _objectResolver = nullptr;
  Tutorial::TutorialManager* _tutorialManager = nullptr;
  std::shared_ptr<UI::UiManager> _uiManager;
  ConditionStart _conditionStart;
  bool _isConstructed = false;
};

}  // namespace Implementations::MenuTutorial
