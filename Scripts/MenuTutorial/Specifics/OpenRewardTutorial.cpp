/*
 * Shows and hides the reward hint, driven by a one-shot flag that other code sets and by clicks on
 * the continue button.
 */
#include "MenuTutorial/Specifics/OpenRewardTutorial.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"

namespace Implementations::MenuTutorial {

void OpenRewardTutorial::StartRewardsTutorial() {
  if (!_isCaseTutorialCompleted) return;
  SetActiveTutorialElements(true);
  // Clearing the flag uses it up: a second call shows nothing until it is set again.
  _isCaseTutorialCompleted = false;
}

void OpenRewardTutorial::SetActiveTutorialElements(bool state) {
  if (_tutorialBG) _tutorialBG->SetActive(state);
  if (_tutorialFinger) _tutorialFinger->SetActive(state);
}

void OpenRewardTutorial::OnEnable() {
  // Enabling hides the hint, so StartRewardsTutorial has to come after it to have a visible
  // effect.
  SetActiveTutorialElements(false);
  // The token test prevents a second subscription if one is already held.
  if (auto* button = _continueButton.Get(); button && !_continueClicked)
    _continueClicked = button->OnPointerClick.Subscribe([this] { TurnOffTutorialElements(); });
}

void OpenRewardTutorial::OnDisable() {
  SetActiveTutorialElements(false);
  if (auto* button = _continueButton.Get(); button && _continueClicked) button->OnPointerClick.Unsubscribe(_continueClicked);
  // Reset even when the button is gone, so the next enable can subscribe afresh.
  _continueClicked = {};
}

void OpenRewardTutorial::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tutorialBG", _tutorialBG);
  archive.Field("_tutorialFinger", _tutorialFinger);
  archive.Field("_continueButton", _continueButton);
}

}  // namespace Implementations::MenuTutorial
