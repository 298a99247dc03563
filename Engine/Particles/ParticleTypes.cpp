#include "Engine/Particles/ParticleTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& registry) {
  registry.Register<ParticleEmitterSettings>("Engine.ParticleEmitterSettings, Engine");
  RegisterComponent<ParticleSystem>(registry, "Engine.ParticleSystem, Engine", Bases<Component>{});
}

}  // namespace Engine
