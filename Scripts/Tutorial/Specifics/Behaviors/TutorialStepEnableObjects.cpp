/*
 * Switches a list of scene objects on when a step begins and, if asked, off again when it ends.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepEnableObjects.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

void TutorialStepEnableObjects::Activate() {
  // Empty handles are skipped, so one missing object does not keep the others from being
  // activated.
  for (const Engine::ObjectHandle& object : _objects)
    if (object) object->SetActive(true);
}

void TutorialStepEnableObjects::Deactivate() {
  if (!_autoDeactive) return;
  // Earlier states are not remembered: an object that was already active before the step is
  // switched off as well.
  for (const Engine::ObjectHandle& object : _objects)
    if (object) object->SetActive(false);
}

void TutorialStepEnableObjects::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_objects", _objects);
  archive.Field("_autoDeactive", _autoDeactive);
}

}  // namespace Implementations::Tutorial
