#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Levels {
class LevelsManager;
}
namespace Implementations::Tutorial {
class TutorialManager;
class TutorialStepAnchor;
}  // namespace Implementations::Tutorial
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::MenuTutorial {

/// Starts the case-opening lesson of the main menu once the player is past the first level:
/// when enabled (once injected), with "_tutorialSequence" not passed and level 2 or later
/// available, it waits until no loading screen is showing, moves the tutorial overlay into
/// the navigation bar's layer (8), so the bar and the lesson's hints stay above the menu,
/// and completes "_startStepAnchor".
/// Content: "_tutorialSequence", "_startStepAnchor".
class OpenCaseTutorialController : public Engine::Registered<OpenCaseTutorialController, Engine::Component>,
                                   public Engine::Injectable<OpenCaseTutorialController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.OpenCaseTutorialController, Game";
  static constexpr int kFirstLevelWithCases = 2;
  static constexpr int kTutorialScreenLayer = 8;

  void Construct(std::shared_ptr<UI::UiManager> uiManager, Tutorial::TutorialManager& tutorialManager,
                 Levels::LevelsManager& levelsManager);
  void SetParts(std::string tutorialSequence, Engine::ComponentHandle<Tutorial::TutorialStepAnchor> startStepAnchor) {
    _tutorialSequence = std::move(tutorialSequence);
    _startStepAnchor = startStepAnchor;
  }

  void OnEnable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> StartWhenConstructed();

  std::string _tutorialSequence;
  Engine::ComponentHandle<Tutorial::TutorialStepAnchor> _startStepAnchor;
  std::shared_ptr<UI::UiManager> _uiManager;
  Tutorial::TutorialManager* _tutorialManager = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  bool _isConstructed = false;
};

}  // namespace Implementations::MenuTutorial
