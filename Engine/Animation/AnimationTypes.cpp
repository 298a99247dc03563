#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Register<AnimationClip>("Engine.AnimationClip, Engine", Bases<ISerializable>{});
  registry.Register<AnimatorController>("Engine.AnimatorController, Engine", Bases<ISerializable>{});
  RegisterComponent<Animator>(registry, "Engine.Animator, Engine", Bases<Component>{});
}

}  // namespace Engine
