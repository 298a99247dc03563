/*
 * Ties a click subscription on another component to the time the step is active. Activate
 * subscribes, and every way out (deactivation, unregistering, destruction, a change of target)
 * goes through StopListening, which can be called repeatedly.
 */
#include "Tutorial/Specifics/TutorialStepInteractableAnchor.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Interactable.h"
#include "Tutorial/Basics/TutorialManager.h"

namespace Implementations::Tutorial {

TutorialStepInteractableAnchor::~TutorialStepInteractableAnchor() { StopListening(); }

void TutorialStepInteractableAnchor::SetInteractable(Engine::Interactable* interactable) {
  // Must precede the new handle, because the token belongs to the old target and is released
  // through it. Listening starts again only with the next Activate.
  StopListening();
  _interactable = Engine::ComponentHandle<Engine::Interactable>(interactable);
}

void TutorialStepInteractableAnchor::Activate() {
  TutorialStepAnchor::Activate();
  Engine::Interactable* interactable = _interactable.Get();
  // A held token means a subscription exists; a second one would make a single click call Complete
  // twice.
  if (interactable == nullptr || _clicked) return;
  _clicked = interactable->OnPointerClick.Subscribe([this] { Complete(); });
}

void TutorialStepInteractableAnchor::Deactivate() {
  TutorialStepAnchor::Deactivate();
  StopListening();
}

void TutorialStepInteractableAnchor::OnUnregistering() { StopListening(); }

void TutorialStepInteractableAnchor::StopListening() {
  if (!_clicked) return;
  if (Engine::Interactable* interactable = _interactable.Get()) interactable->OnPointerClick.Unsubscribe(_clicked);
  _clicked = {};
}

void TutorialStepInteractableAnchor::Serialize(Engine::JsonArchive& archive) {
  TutorialStepAnchor::Serialize(archive);
  archive.Field("_interactable", _interactable);
}

}  // namespace Implementations::Tutorial
