/*
 * Binds the particle system handle to its content key, one call serving both loading and saving.
 */
#include "VFX/Specifics/ParticleInstance.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::VFX {

void ParticleInstance::Serialize(Engine::JsonArchive& archive) { archive.Field("_particles", _particles); }

}  // namespace Implementations::VFX
