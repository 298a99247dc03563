#include "Engine/Particles/ParticleTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleEmitter.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& registry) {
  registry.Register<ParticleEmitterSettings>("Engine.ParticleEmitterSettings, Engine");
}

}  // namespace Engine
