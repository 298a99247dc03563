/*
 * Enters the emitter settings and the particle component in the given registry through one call to
 * RegisterTypes.
 */
#include "Engine/Particles/ParticleTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterParticleTypes(TypeRegistry& registry) { RegisterTypes<ParticleEmitterSettings, ParticleSystem>(registry); }

}  // namespace Engine
