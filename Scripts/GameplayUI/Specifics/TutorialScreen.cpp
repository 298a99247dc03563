#include "GameplayUI/Specifics/TutorialScreen.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"

namespace Implementations::GameplayUI {
namespace {

void ShowAt(Engine::Button* button, const glm::vec3& worldPosition) {
  if (!button) return;
  button->GetTransform().SetPosition(worldPosition);
  button->GetGameObject().SetActive(true);
}

}  // namespace

void TutorialScreen::ShowAutoAimButton(const glm::vec3& worldPosition) { ShowAt(_autoAimButton.Get(), worldPosition); }

void TutorialScreen::ShowSpeedUpButton(const glm::vec3& worldPosition) { ShowAt(_speedUpButton.Get(), worldPosition); }

void TutorialScreen::HideButtonCopies() {
  for (const auto* handle : {&_autoAimButton, &_speedUpButton})
    if (Engine::Button* button = handle->Get()) button->GetGameObject().SetActive(false);
}

void TutorialScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_autoAimButton", _autoAimButton);
  archive.Field("_speedUpButton", _speedUpButton);
}

}  // namespace Implementations::GameplayUI
