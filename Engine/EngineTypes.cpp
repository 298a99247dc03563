#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Navigation/NavigationTypes.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Paths/PathTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/SceneTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  // Scene types first: the others build on Component.
  RegisterSceneTypes(registry);
  RegisterInjectionTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterParticleTypes(registry);
  RegisterAudioTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterNavigationTypes(registry);
  RegisterPathTypes(registry);
}

}  // namespace Engine
