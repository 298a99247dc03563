#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Tutorial/Specifics/Gameplay/HudButtonLessonController.h"

namespace Implementations::Tutorial {

/// The speed-up lesson. Its operations act at once. "EnableSpeedUp" speeds the run up to
/// the HUD's 1.5 (left as it is when already sped up, so the lesson never slows it down).
/// Content: "_tutorialSequence".
class SpeedUpTutorialController final : public Engine::Registered<SpeedUpTutorialController, HudButtonLessonController>,
                                        public Engine::Injectable<SpeedUpTutorialController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.SpeedUpTutorialController, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager, TutorialManager& tutorialManager);
  void EnableSpeedUp();

 protected:
  std::string_view SwitchName() const override { return "EnableSpeedUp"; }
  void Switch() override { EnableSpeedUp(); }
  Engine::Button* LessonButton(GameplayUI::GameplayScreen& hud) const override;
  void ShowCopy(GameplayUI::TutorialScreen& screen, const Engine::Button& button) const override;
  void HideCopy(GameplayUI::TutorialScreen& screen) const override;
  bool WaitsForUnpausedRun() const override { return false; }
};

}  // namespace Implementations::Tutorial
