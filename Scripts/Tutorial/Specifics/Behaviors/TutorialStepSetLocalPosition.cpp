/*
 * Moves one transform to an authored local position when a step begins.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepSetLocalPosition.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

void TutorialStepSetLocalPosition::Set(Engine::Transform& object, glm::vec3 position) {
  _object = Engine::ComponentHandle<Engine::Transform>(&object);
  _position = position;
}

void TutorialStepSetLocalPosition::Activate() {
  // The position is relative to the parent the object has at this moment, so a behaviour that
  // changes the parent gives another place in the world depending on which runs first.
  if (Engine::Transform* object = _object.Get()) object->SetLocalPosition(_position);
}

void TutorialStepSetLocalPosition::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_object", _object);
  archive.Field("_position", _position);
}

}  // namespace Implementations::Tutorial
