#include "Interplay/Specifics/InterplayController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Interplay/Basics/IInterplayObject.h"

namespace Implementations::Interplay {

InterplayBehaviour* InterplayController::BehaviourFor(const IInterplayObject& object) const {
  const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(typeid(object));
  if (info == nullptr) return nullptr;
  for (const auto& [className, behaviour] : _interplayBehaviours)
    if (className == info->name) return behaviour.Get();
  return nullptr;
}

void InterplayController::Interplay(IInterplayObject& object) {
  if (InterplayBehaviour* behaviour = BehaviourFor(object)) behaviour->Interplay(object);
}

void InterplayController::Break(IInterplayObject& object) {
  if (InterplayBehaviour* behaviour = BehaviourFor(object)) behaviour->Break(object);
}

void InterplayController::Serialize(Engine::JsonArchive& archive) {
  archive.PairsField("_interplayBehaviours", _interplayBehaviours);
}

}  // namespace Implementations::Interplay
