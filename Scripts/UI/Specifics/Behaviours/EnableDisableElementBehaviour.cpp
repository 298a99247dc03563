/*
 * Activates one list of objects and deactivates another, once. `Execute` and `Interrupt` share
 * `Apply`, so interrupting before the run gives the same final state as running.
 */
#include "UI/Specifics/Behaviours/EnableDisableElementBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Basics/BehaviourLists.h"

namespace Implementations::UI {

void EnableDisableElementBehaviour::Apply() {
  for (const Engine::ObjectHandle& handle : _enableElements) {
    Engine::GameObject* object = handle.Get();
    // A throw leaves earlier objects already switched and `_isExecuted` false, so the next call
    // starts again from the first object.
    if (object == nullptr) ThrowMissingTarget("EnableDisableElementBehaviour", "_enableElements");
    object->SetActive(true);
  }
  // Runs second, so an object in both lists ends up inactive.
  for (const Engine::ObjectHandle& handle : _disableElements) {
    Engine::GameObject* object = handle.Get();
    if (object == nullptr) ThrowMissingTarget("EnableDisableElementBehaviour", "_disableElements");
    object->SetActive(false);
  }
  _isExecuted = true;
}

Engine::Task<> EnableDisableElementBehaviour::Execute() {
  if (!_isExecuted) Apply();
  co_return;
}

void EnableDisableElementBehaviour::Interrupt() {
  if (!_isExecuted) Apply();
}

void EnableDisableElementBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_enableElements", _enableElements);
  archive.Field("_disableElements", _disableElements);
}

}  // namespace Implementations::UI
