/*
 * Chooses the behaviour for an object by its registered class name and forwards both the start and
 * the end of an interplay to it.
 */
#include "Interplay/Specifics/InterplayController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Interplay/Basics/IInterplayObject.h"

namespace Implementations::Interplay {

InterplayBehaviour* InterplayController::BehaviourFor(const IInterplayObject& object) const {
  // typeid on a reference to a polymorphic type gives the object's real class, so a binding for a
  // base class does not match a derived one.
  const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(typeid(object));
  if (info == nullptr) return nullptr;
  // The first entry with the name wins, even if its behaviour handle is empty; the object is then
  // ignored.
  for (const auto& binding : _interplayBehaviours)
    if (binding._objectClass == info->name) return binding._behaviour.Get();
  return nullptr;
}

void InterplayController::Interplay(IInterplayObject& object) {
  if (InterplayBehaviour* behaviour = BehaviourFor(object)) behaviour->Interplay(object);
}

void InterplayController::Break(IInterplayObject& object) {
  if (InterplayBehaviour* behaviour = BehaviourFor(object)) behaviour->Break(object);
}

void InterplayController::Binding::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_objectClass", _objectClass);
  archive.Field("_behaviour", _behaviour);
}

void InterplayController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_interplayBehaviours", _interplayBehaviours);
  if (!archive.IsReading()) return;
  // An entry without a class name could not match a registered class, so loading reports it.
  for (const auto& binding : _interplayBehaviours)
    if (binding._objectClass.empty()) archive.Fail("expected every entry of \"_interplayBehaviours\" to name an \"_objectClass\"");
}

}  // namespace Implementations::Interplay
