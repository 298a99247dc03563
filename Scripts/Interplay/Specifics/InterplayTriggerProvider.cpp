/*
 * Turns contacts of the collider on this object into calls on the interplay controller. Enabling
 * subscribes to enter and exit, and both end in Handle, which finds the interplay object on the
 * other side and passes it on.
 */
#include "Interplay/Specifics/InterplayTriggerProvider.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Interplay/Basics/IInterplayObject.h"
#include "Interplay/Specifics/InterplayController.h"

namespace Implementations::Interplay {

void InterplayTriggerProvider::OnEnable() {
  Engine::Collider* trigger = GetGameObject().GetComponent<Engine::Collider>();
  // Without a collider the provider hears nothing until it is enabled again.
  if (trigger == nullptr) return;
  _trigger = Engine::ComponentHandle<Engine::Collider>(trigger);
  _enterToken = trigger->OnTriggerEnter.Subscribe([this](const Engine::TriggerContact& contact) { Handle(contact, true); });
  _exitToken = trigger->OnTriggerExit.Subscribe([this](const Engine::TriggerContact& contact) { Handle(contact, false); });
}

void InterplayTriggerProvider::OnDisable() {
  // The handle kept from OnEnable leads to the same collider the tokens belong to; if it is gone,
  // there is nothing to unsubscribe from.
  if (Engine::Collider* trigger = _trigger.Get()) {
    trigger->OnTriggerEnter.Unsubscribe(_enterToken);
    trigger->OnTriggerExit.Unsubscribe(_exitToken);
  }
  _trigger = {};
  _enterToken = {};
  _exitToken = {};
}

void InterplayTriggerProvider::Handle(const Engine::TriggerContact& contact, bool entered) {
  // Both colliders hear the event: the other one is whichever is not ours.
  Engine::Collider* other = contact.other.Get();
  if (other == _trigger.Get()) other = contact.trigger.Get();
  // Our own collider on both sides leaves no partner to act on.
  if (other == nullptr || other == _trigger.Get()) return;
  IInterplayObject* object = other->GetGameObject().GetComponentInParent<IInterplayObject>(true);
  InterplayController* controller = _interplayController.Get();
  if (object == nullptr || controller == nullptr) return;
  if (entered) controller->Interplay(*object);
  else controller->Break(*object);
}

void InterplayTriggerProvider::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_interplayController", _interplayController);
}

}  // namespace Implementations::Interplay
