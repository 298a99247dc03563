/*
 * Places button copies at given screen points and switches them on and off. Both Show methods go
 * through ShowAt, which converts the point using the rectangle of this screen's own object; the
 * Hide methods only deactivate the copy and leave its position alone.
 */
#include "GameplayUI/Specifics/TutorialScreen.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRect.h"

namespace Implementations::GameplayUI {
namespace {

// Pins the copy's centre to the screen point, in the units of the overlay's own rectangle.
void ShowAt(Engine::Button* button, const Engine::RectTransform* overlay, const glm::vec3& screenPoint) {
  if (!button) return;
  if (auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>(); rect != nullptr && overlay != nullptr) {
    const Engine::UiRect screen = overlay->ScreenRect();
    const Engine::UiRect canvas = overlay->CanvasRect();
    // Canvas units per screen pixel, taken from the width and used for both axes; a zero width
    // falls back to 1 to avoid dividing by zero.
    const float scale = screen.width > 0.0f ? canvas.width / screen.width : 1.0f;
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    // With the overlay at x 100 and 800 wide on screen but 400 wide on the canvas, the scale is
    // 0.5 and a point at x 300 lands at (300 - 100) * 0.5 = 100.
    rect->SetAnchoredPosition((glm::vec2(screenPoint) - glm::vec2(screen.x, screen.y)) * scale);
  }
  // Runs even when a rectangle is missing; the copy then appears wherever it was last placed.
  button->GetGameObject().SetActive(true);
}

}  // namespace

void TutorialScreen::ShowAutoAimButton(const glm::vec3& screenPoint) {
  ShowAt(_autoAimButton.Get(), GetGameObject().GetComponent<Engine::RectTransform>(), screenPoint);
}

void TutorialScreen::ShowSpeedUpButton(const glm::vec3& screenPoint) {
  ShowAt(_speedUpButton.Get(), GetGameObject().GetComponent<Engine::RectTransform>(), screenPoint);
}

void TutorialScreen::HideAutoAimButton() {
  if (Engine::Button* button = _autoAimButton.Get()) button->GetGameObject().SetActive(false);
}

void TutorialScreen::HideSpeedUpButton() {
  if (Engine::Button* button = _speedUpButton.Get()) button->GetGameObject().SetActive(false);
}

void TutorialScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_autoAimButton", _autoAimButton);
  archive.Field("_speedUpButton", _speedUpButton);
}

}  // namespace Implementations::GameplayUI
