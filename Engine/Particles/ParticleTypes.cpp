#include "Engine/Particles/ParticleTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& registry) {
  registry.Register<ISerializable>("Engine.ISerializable, Engine");
  registry.Register<Component>("Engine.Component, Engine", Bases<ISerializable>{});
  registry.Register<ParticleEmitterSettings>("Engine.ParticleEmitterSettings, Engine");
  registry.Register<ParticleSystem>("Engine.ParticleSystem, Engine", Bases<Component>{});
}

}  // namespace Engine
