#include "VFX/Installers/VFXTypes.h"

#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "VFX/Specifics/ParticleInstance.h"

namespace Implementations::VFX {

void RegisterVFXTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterSceneObjectTypes(registry);
  Engine::RegisterParticleTypes(registry);
  Engine::RegisterTypes<ParticleInstance>(registry);
  ::Services::Assets::RegisterInstantiateContracts<ParticleInstance>(registry);
}

}  // namespace Implementations::VFX
