/*
 * Switches a reward box between its closed, ready and opened looks and reports clicks on a ready
 * box. UpdateAppearance picks one of three setters, and each setter records the state, updates the
 * sprite, the floating effect and the light, and then turns the click subscription on or off. The
 * recorded state also lets a setter skip a look that is already applied, which is why OnDisable
 * has to reset it.
 */
#include "Menus/Specifics/MainScreen/RewardBox.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "UI/Specifics/Effects/FloatingButtonAnimationController.h"

namespace Implementations::Menus {

using Levels::RewardBoxState;

void RewardBox::UpdateAppearance(RewardBoxState state) {
  switch (state) {
    case RewardBoxState::Closed: SetClosedAppearance(); break;
    case RewardBoxState::Ready: SetReadyAppearance(); break;
    case RewardBoxState::Opened: SetOpenedAppearance(); break;
    case RewardBoxState::None: break;
  }
}

void RewardBox::SetClosedAppearance() {
  if (_state == RewardBoxState::Closed) return;
  _state = RewardBoxState::Closed;
  if (Engine::Image* image = _image.Get()) image->SetSprite(_closedSprite);
  if (auto* floating = _animationController.Get()) floating->StopEffect();
  if (Engine::GameObject* light = _light.Get()) light->SetActive(false);
  Listen(false);
}

void RewardBox::SetReadyAppearance() {
  // A repeated Ready ends here, so frequent updates do not call StartEffect again on a box that is
  // already floating.
  if (_state == RewardBoxState::Ready) return;
  _state = RewardBoxState::Ready;
  if (Engine::Image* image = _image.Get()) image->SetSprite(_closedSprite);
  if (auto* floating = _animationController.Get()) floating->StartEffect();
  if (Engine::GameObject* light = _light.Get()) light->SetActive(true);
  Listen(true);
}

void RewardBox::SetOpenedAppearance() {
  if (_state == RewardBoxState::Opened) return;
  _state = RewardBoxState::Opened;
  if (Engine::GameObject* light = _light.Get()) light->SetActive(false);
  if (Engine::Image* image = _image.Get()) image->SetSprite(_openSprite);
  if (auto* floating = _animationController.Get()) floating->StopEffect();
  Listen(false);
}

void RewardBox::Listen(bool listen) {
  Engine::Button* button = _button.Get();
  // The zero token marks "not listening", which makes repeated calls in either direction harmless:
  // OnDestroy may call Listen(false) after OnDisable has done so.
  if (listen && button != nullptr && _clickToken.value == 0) {
    _clickToken = button->OnClick.Subscribe([this] { Click(); });
  } else if (!listen && _clickToken.value != 0) {
    if (button != nullptr) button->OnClick.Unsubscribe(_clickToken);
    _clickToken = {};
  }
}

void RewardBox::Click() {
  if (_state != RewardBoxState::Ready) return;
  OnOpen.Raise(_index);
}

void RewardBox::OnDisable() {
  UI::BaseDataContainer::OnDisable();
  // Without this reset, a box that was Ready before the disable would return early on the next
  // Ready and stay without its click subscription, which the line below drops.
  _state = RewardBoxState::None;
  Listen(false);
}

void RewardBox::OnDestroy() {
  Listen(false);
  UI::BaseDataContainer::OnDestroy();
}

void RewardBox::Serialize(Engine::JsonArchive& archive) {
  // The state is not stored, so a newly loaded box starts at None and its first look is applied in
  // full.
  UI::BaseDataContainer::Serialize(archive);
  archive.Field("_index", _index);
  archive.Field("_button", _button);
  archive.Field("_image", _image);
  archive.Field("_openSprite", _openSprite);
  archive.Field("_closedSprite", _closedSprite);
  archive.Field("_light", _light);
  archive.Field("_animationController", _animationController);
  archive.Field("_amountToOpen", _amountToOpen);
}

}  // namespace Implementations::Menus
