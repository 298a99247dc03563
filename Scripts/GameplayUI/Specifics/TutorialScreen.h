#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "Engine/Core/Registered.h"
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
class TutorialScreen : public Engine::Registered<TutorialScreen, UI::AbstractScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.GameplayUI.TutorialScreen, Game";

  /// Centres the auto-aim copy on `screenPoint` (pixels from the bottom-left; z is
  /// ignored) and activates it. UI elements are placed by their rectangles, so the
  /// lessons pass the centre of the real button's screen rectangle.
  void ShowAutoAimButton(const glm::vec3& screenPoint);
  /// The same for the speed-up copy.
  void ShowSpeedUpButton(const glm::vec3& screenPoint);
  /// Hide a copy again (its lesson is over: the real button takes the taps).
  void HideAutoAimButton();
  void HideSpeedUpButton();

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Button> _autoAimButton;
  Engine::ComponentHandle<Engine::Button> _speedUpButton;
};

}  // namespace Implementations::GameplayUI
