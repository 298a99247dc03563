/*
 * Ties a sound to the clicks of an interactable: enabling subscribes to its click event, and
 * disabling unsubscribes before the base class's own disable step.
 */
#include "Audio/Specifics/InteractableSingleAudioPlayer.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Audio {

void InteractableSingleAudioPlayer::OnEnable() {
  Engine::Interactable* interactable = _interactable.Get();
  if (interactable == nullptr) return;
  // Remembers which interactable holds the subscription, so a later SetInteractable cannot make
  // OnDisable unsubscribe from the wrong one.
  _subscribedTo = _interactable;
  _token = interactable->OnPointerClick.Subscribe([this] { Play().Forget(); });
}

void InteractableSingleAudioPlayer::OnDisable() {
  if (Engine::Interactable* interactable = _subscribedTo.Get()) interactable->OnPointerClick.Unsubscribe(_token);
  _subscribedTo = {};
  SingleAudioPlayer::OnDisable();
}

void InteractableSingleAudioPlayer::Serialize(Engine::JsonArchive& archive) {
  SingleAudioPlayer::Serialize(archive);
  archive.Field("_interactable", _interactable);
}

}  // namespace Implementations::Audio
