#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Register<ISerializable>("Engine.ISerializable, Engine");
  registry.Register<Component>("Engine.Component, Engine", Bases<ISerializable>{});
  registry.Register<AnimationClip>("Engine.AnimationClip, Engine", Bases<ISerializable>{});
  registry.Register<AnimatorController>("Engine.AnimatorController, Engine", Bases<ISerializable>{});
  registry.Register<Animator>("Engine.Animator, Engine", Bases<Component>{});
}

}  // namespace Engine
