/*
 * Registers the engine's animation types first, then the game's behaviour and controller, which
 * work on top of the engine's animator.
 */
#include "Animations/Installers/AnimationsTypes.h"

#include "Animations/Basics/AnimationBehaviour.h"
#include "Animations/Specifics/AnimationsController.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Animations {

void RegisterAnimationsTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterAnimationTypes(registry);
  Engine::RegisterTypes<AnimationBehaviour, AnimationsController>(registry);
}

}  // namespace Implementations::Animations
