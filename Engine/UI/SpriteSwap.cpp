/*
 * Swaps the image's sprite to match the control's state. Enabling finds the selectable, subscribes
 * to its state event and draws once; each later state change calls Show, until disabling
 * unsubscribes and forgets the selectable.
 */
#include "Engine/UI/SpriteSwap.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

void SpriteSwap::SetSprites(std::string normal, std::string pressed, std::string disabled) {
  _normalSprite = std::move(normal);
  _pressedSprite = std::move(pressed);
  _disabledSprite = std::move(disabled);
  // While disabled the names are just kept; OnEnable shows them.
  if (IsActiveAndEnabled()) Show();
}

void SpriteSwap::OnEnable() {
  _selectable = GetGameObject().GetComponent<Selectable>();
  if (_selectable == nullptr) return;
  _token = _selectable->OnStateChangedTo.Subscribe([this](SelectionState) { Show(); });
  // The event is raised on changes, so the state at this moment is drawn here.
  Show();
}

void SpriteSwap::OnDisable() {
  if (_selectable != nullptr) _selectable->OnStateChangedTo.Unsubscribe(_token);
  _selectable = nullptr;
}

void SpriteSwap::Show() {
  Image* image = GetGameObject().GetComponent<Image>();
  if (image == nullptr || _selectable == nullptr) return;
  const std::string* sprite = &_normalSprite;
  switch (_selectable->State()) {
    case SelectionState::Pressed:
      if (!_pressedSprite.empty()) sprite = &_pressedSprite;
      break;
    case SelectionState::Disabled:
      if (!_disabledSprite.empty()) sprite = &_disabledSprite;
      break;
    // Highlighted and Selected share the normal sprite.
    default:
      break;
  }
  image->SetSprite(*sprite);
}

void SpriteSwap::Serialize(JsonArchive& archive) {
  archive.Field("_normalSprite", _normalSprite);
  archive.Field("_pressedSprite", _pressedSprite);
  archive.Field("_disabledSprite", _disabledSprite);
}

}  // namespace Engine
