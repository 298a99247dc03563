/*
 * Links the case model's animation to its events. `CaseOpen` sets the trigger, and clip events
 * come back through the listener as strings that `EventReceived` dispatches. The opened event ends
 * in deactivation, and `OnDisable` then unsubscribes and releases the object.
 */
#include "Cases/Specifics/CaseInstance.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Cases {

void CaseInstance::CaseSpawn() { GetGameObject().SetActive(true); }

void CaseInstance::CaseDespawn() { GetGameObject().SetActive(false); }

void CaseInstance::CaseOpen() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Open");
}

void CaseInstance::CaseOpened() {
  // Raised before the despawn, so subscribers run while the case has not yet been deactivated by
  // it.
  OnCaseOpened.Raise();
  CaseDespawn();
}

void CaseInstance::EventReceived(const std::string& parameter) {
  if (parameter == "CaseSpawned") CaseSpawned();
  else if (parameter == "CaseOpened") CaseOpened();
}

void CaseInstance::OnEnable() {
  Extensions::AnimatorEventsListener* listener = _eventsListener.Get();
  // A live `_listenedTo` means a subscription exists; a second one would overwrite its token and
  // deliver events twice.
  if (listener == nullptr || _listenedTo.Get() != nullptr) return;
  _subscription = listener->OnEventReceived.Subscribe([this](const std::string& parameter) { EventReceived(parameter); });
  _listenedTo = _eventsListener;
}

void CaseInstance::OnDisable() {
  // Uses the listener actually subscribed to, since `SetParts` may have replaced `_eventsListener`
  // meanwhile.
  if (Extensions::AnimatorEventsListener* listener = _listenedTo.Get()) listener->OnEventReceived.Unsubscribe(_subscription);
  _listenedTo = {};
  Release();
}

void CaseInstance::Serialize(Engine::JsonArchive& archive) {
  SceneObject::Serialize(archive);
  archive.Field("_animator", _animator);
  archive.Field("_eventsListener", _eventsListener);
}

}  // namespace Implementations::Cases
