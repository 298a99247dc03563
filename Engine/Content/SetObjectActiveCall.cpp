/*
 * Sets the active state of a scene object when invoked, skipping a target that tests false, and
 * passes both fields through a JSON archive.
 */
#include "Engine/Content/SetObjectActiveCall.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void SetObjectActiveCall::Invoke() {
  if (_target) _target->SetActive(_active);
}

void SetObjectActiveCall::Serialize(JsonArchive& archive) {
  archive.Field("_target", _target);
  archive.Field("_active", _active);
}

}  // namespace Engine
