/*
 * Attaches one object to another when a tutorial step begins and gives it a fixed local offset
 * there; if either handle resolves to null, the step changes nothing.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepSetPositionLikeTarget.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

void TutorialStepSetPositionLikeTarget::Set(Engine::Transform& object, Engine::Transform& target, glm::vec3 offset) {
  _object = Engine::ComponentHandle<Engine::Transform>(&object);
  _target = Engine::ComponentHandle<Engine::Transform>(&target);
  _offset = offset;
}

void TutorialStepSetPositionLikeTarget::Activate() {
  Engine::Transform* object = _object.Get();
  Engine::Transform* target = _target.Get();
  if (object == nullptr || target == nullptr) return;
  object->SetParent(target, true);
  // Has to follow the reparenting, because the offset is measured in the target's space: (0, 2, 0)
  // under an unrotated, unscaled target at (5, 1, 0) ends at (5, 3, 0).
  object->SetLocalPosition(_offset);
}

void TutorialStepSetPositionLikeTarget::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_object", _object);
  archive.Field("_target", _target);
  archive.Field("_offset", _offset);
}

}  // namespace Implementations::Tutorial
