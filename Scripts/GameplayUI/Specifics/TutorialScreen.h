#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Button;
}

namespace Implementations::GameplayUI {

/// The tutorial overlay (layer 9), shown by the tutorial while a sequence is active. It
/// lets taps through to the level and the HUD below. It holds copies of the HUD's auto-aim
/// and speed-up buttons that the gameplay tutorial places over the real ones.
/// Content: the screen's fields, "_autoAimButton" and "_speedUpButton" (engine buttons, optional).
class TutorialScreen : public UI::AbstractScreen {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.TutorialScreen, Game";
  using RegisteredBases = Engine::BasesOf<TutorialScreen, UI::AbstractScreen>;

  /// Moves the auto-aim copy to `worldPosition` and activates it.
  void ShowAutoAimButton(const glm::vec3& worldPosition);
  /// Moves the speed-up copy to `worldPosition` and activates it.
  void ShowSpeedUpButton(const glm::vec3& worldPosition);
  /// Hides both copies (a lesson ends: the real buttons take the taps again).
  void HideButtonCopies();

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Button> _autoAimButton;
  Engine::ComponentHandle<Engine::Button> _speedUpButton;
};

}  // namespace Implementations::GameplayUI
