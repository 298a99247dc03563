/*
 * Fills a type registry by calling each engine module's registration function in a fixed order.
 * The order matters because a type can only be registered once its bases are. Running it again is
 * harmless where modules register through the registry, which returns the existing entry for a
 * type already known by that name.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Content/ContentTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Navigation/NavigationTypes.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Paths/PathTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Rendering/RenderingTypes.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/UI/UiTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  // Bottom-up: the scene types first, as the others build on Component.
  RegisterSceneTypes(registry);
  RegisterRenderingTypes(registry);
  RegisterInjectionTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterParticleTypes(registry);
  RegisterAudioTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterNavigationTypes(registry);
  RegisterPathTypes(registry);
  RegisterUiTypes(registry);
  RegisterContentTypes(registry);
}

}  // namespace Engine
