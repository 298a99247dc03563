/*
 * Adds the clip, controller and animator types to a registry in one call, so that callers need not
 * list them.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  RegisterTypes<AnimationClip, AnimatorController, Animator>(registry);
}

}  // namespace Engine
