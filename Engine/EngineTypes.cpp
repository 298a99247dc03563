#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Scene/SceneTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  // Scene types first: the others build on Component.
  RegisterSceneTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterParticleTypes(registry);
  RegisterAudioTypes(registry);
}

}  // namespace Engine
