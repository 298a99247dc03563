#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"

namespace Engine {
class Button;
}

namespace Implementations::MenuTutorial {

/// The hint of the reward-opening screen (a background and a finger). It is hidden when
/// the screen is enabled and when the continue button is clicked; `StartRewardsTutorial`
/// shows it only when the case lesson has set `IsCaseTutorialCompleted`, and clears the
/// flag, so each setting shows the hint at most once.
/// Content: "_tutorialBG", "_tutorialFinger" (objects), "_continueButton" (an engine button).
class OpenRewardTutorial : public Engine::Registered<OpenRewardTutorial, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.MenuTutorial.OpenRewardTutorial, Game";

  void SetParts(Engine::ObjectHandle tutorialBG, Engine::ObjectHandle tutorialFinger,
                Engine::ComponentHandle<Engine::Button> continueButton) {
    _tutorialBG = tutorialBG;
    _tutorialFinger = tutorialFinger;
    _continueButton = continueButton;
  }
  bool IsCaseTutorialCompleted() const { return _isCaseTutorialCompleted; }
  void SetIsCaseTutorialCompleted(bool value) { _isCaseTutorialCompleted = value; }

  void StartRewardsTutorial();
  void TurnOffTutorialElements() { SetActiveTutorialElements(false); }
  /// Activates or deactivates the background, then the finger.
  void SetActiveTutorialElements(bool state);

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ObjectHandle _tutorialBG, _tutorialFinger;
  Engine::ComponentHandle<Engine::Button> _continueButton;
  Engine::SubscriptionToken _continueClicked;
  bool _isCaseTutorialCompleted = false;
};

}  // namespace Implementations::MenuTutorial
