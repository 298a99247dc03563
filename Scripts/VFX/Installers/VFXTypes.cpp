/*
 * Gathers the type registrations that effects need into one call on a shared registry, starting
 * with the scene object and particle types and ending with the instantiate contracts.
 */
#include "VFX/Installers/VFXTypes.h"

#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "VFX/Specifics/DecalFadeOut.h"
#include "VFX/Specifics/ParticleInstance.h"
#include "VFX/Specifics/VFXInstance.h"

namespace Implementations::VFX {

void RegisterVFXTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterSceneObjectTypes(registry);
  Engine::RegisterParticleTypes(registry);
  // DecalFadeOut is registered as a type only; the two instance types also get instantiate
  // contracts below.
  Engine::RegisterTypes<ParticleInstance, VFXInstance, DecalFadeOut>(registry);
  ::Services::Assets::RegisterInstantiateContracts<ParticleInstance>(registry);
  ::Services::Assets::RegisterInstantiateContracts<VFXInstance>(registry);
}

}  // namespace Implementations::VFX
