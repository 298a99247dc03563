/*
 * Gives an explicit world rotation, so a turned container does not tilt the particles; `glm::quat`
 * takes w first, which makes these values the identity.
 */
#include "Status/Specifics/Handlers/StunAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void StunAttributeHandler::StartVFX() { ShowAt({{_vfxContainer, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}}); }

void StunAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_vfxContainer", _vfxContainer);
}

}  // namespace Implementations::Status
