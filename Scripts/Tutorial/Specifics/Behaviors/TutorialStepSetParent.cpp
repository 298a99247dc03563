/*
 * Moves a transform under another parent when a step begins and, with the revert flag, puts it
 * back when the step ends. Activate records the old parent that Deactivate needs, so it has to run
 * first.
 */
#include "Tutorial/Specifics/Behaviors/TutorialStepSetParent.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Tutorial {

void TutorialStepSetParent::Set(Engine::Transform& object, Engine::Transform* parent, bool revert) {
  _object = Engine::ComponentHandle<Engine::Transform>(&object);
  _parent = Engine::ComponentHandle<Engine::Transform>(parent);
  _revert = revert;
}

void TutorialStepSetParent::Activate() {
  Engine::Transform* object = _object.Get();
  if (object == nullptr) return;
  Engine::Transform* old = object->Parent();
  // Must be read before SetParent below, which replaces it. A handle is kept, as the old parent
  // may be gone by the time the step ends.
  _oldParent = Engine::ComponentHandle<Engine::Transform>(old);
  // Tells an object that had no parent from one whose parent has since gone; the handle is null in
  // both cases.
  _hadParent = old != nullptr;
  object->SetParent(_parent.Get(), true);
}

void TutorialStepSetParent::Deactivate() {
  if (!_revert) return;
  Engine::Transform* object = _object.Get();
  if (object == nullptr) return;
  Engine::Transform* old = _oldParent.Get();
  // With the old parent gone, the object stays where it is; one that began without a parent goes
  // on and is given none again.
  if (_hadParent && old == nullptr) return;
  object->SetParent(old, true);
}

void TutorialStepSetParent::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_object", _object);
  archive.Field("_parent", _parent);
  archive.Field("_revert", _revert);
}

}  // namespace Implementations::Tutorial
