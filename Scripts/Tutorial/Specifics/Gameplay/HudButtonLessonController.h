#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Tutorial/Basics/ITutorialOperations.h"

namespace Engine {
class Button;
}
namespace Implementations::Gameplay {
class GameplayManager;
}
namespace Implementations::GameplayUI {
class GameplayScreen;
class TutorialScreen;
}  // namespace Implementations::GameplayUI
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Tutorial {

class TutorialManager;

/// What the auto-aim and speed-up lessons share: operations that tutorial steps call by
/// name, "ShowUI" (the tutorial overlay's copy of the lesson's HUD button, placed over the
/// real one), "DisableGameplayButtons", "EnableGameplayButtons", the lesson's own switch
/// and "RefreshButtons" (one frame later, so the lesson's sequence is already passed; the
/// copy goes, the real button shows). The HUD is looked up on first use and kept. A lesson
/// whose sequence is passed switches its own object off when enabled. Each operation is
/// logged. Content: "_tutorialSequence".
class HudButtonLessonController : public Engine::Component, public ITutorialOperations {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.HudButtonLessonController, Game";
  using RegisteredBases = Engine::BasesOf<HudButtonLessonController, Engine::Component>;

  void ShowUI();
  void DisableGameplayButtons();
  void EnableGameplayButtons();
  void RefreshButtons();

  bool CallOperation(std::string_view name) override;
  std::vector<std::string_view> OperationNames() const override;

  void OnEnable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void ConstructLesson(std::shared_ptr<UI::UiManager> uiManager, TutorialManager& tutorialManager,
                       Gameplay::GameplayManager* gameplayManager);
  /// The HUD, looked up on first use; null when none is shown.
  GameplayUI::GameplayScreen* Hud();
  /// Runs `operation` now, or, for a lesson that waits (`WaitsForUnpausedRun`), once the run is not paused.
  void RunWhenUnpaused(std::string_view what, std::function<void()> operation);
  Gameplay::GameplayManager* RunManager() const { return _gameplayManager; }

  /// The name of the lesson's own switch ("EnableAutoAim", "EnableSpeedUp").
  virtual std::string_view SwitchName() const = 0;
  virtual void Switch() = 0;
  /// The HUD button the lesson teaches.
  virtual Engine::Button* LessonButton(GameplayUI::GameplayScreen& hud) const = 0;
  virtual void ShowCopy(GameplayUI::TutorialScreen& screen, const Engine::Button& button) const = 0;
  virtual void HideCopy(GameplayUI::TutorialScreen& screen) const = 0;
  /// True when the operations wait for an unpaused run (a highlight may hold it).
  virtual bool WaitsForUnpausedRun() const = 0;

 private:
  Engine::Task<> RunLater(std::string what, std::function<void()> operation, bool nextFrame);
  Engine::Task<> StartWhenConstructed();

  std::string _tutorialSequence;
  std::shared_ptr<UI::UiManager> _uiManager;
  TutorialManager* _tutorialManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  Engine::ComponentHandle<GameplayUI::GameplayScreen> _gameplayScreen;
  bool _isConstructed = false;
};

}  // namespace Implementations::Tutorial
