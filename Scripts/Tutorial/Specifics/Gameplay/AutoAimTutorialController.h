#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Tutorial/Specifics/Gameplay/HudButtonLessonController.h"

namespace Implementations::Tutorial {

class TutorialSelectedTargetChecker;

/// The auto-aim lesson. Its operations wait for an unpaused run (a highlight may hold it).
/// "EnableAutoAim" switches the HUD's auto aim on (left on when it already is, so the
/// lesson never switches it off) and stops the lost-target reminder, which auto aim makes
/// needless. Content: "_tutorialSequence", "_selectedTargetChecker".
class AutoAimTutorialController final : public Engine::Registered<AutoAimTutorialController, HudButtonLessonController>,
                                        public Engine::Injectable<AutoAimTutorialController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.AutoAimTutorialController, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager, TutorialManager& tutorialManager,
                 Gameplay::GameplayManager& gameplayManager);
  void EnableAutoAim();

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  std::string_view SwitchName() const override { return "EnableAutoAim"; }
  void Switch() override { EnableAutoAim(); }
  Engine::Button* LessonButton(GameplayUI::GameplayScreen& hud) const override;
  void ShowCopy(GameplayUI::TutorialScreen& screen, const Engine::Button& button) const override;
  void HideCopy(GameplayUI::TutorialScreen& screen) const override;
  bool WaitsForUnpausedRun() const override { return true; }

 private:
  Engine::ComponentHandle<TutorialSelectedTargetChecker> _selectedTargetChecker;
};

}  // namespace Implementations::Tutorial
