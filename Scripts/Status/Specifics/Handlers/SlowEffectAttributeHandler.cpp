/*
 * Places two particles, each with its own container's world rotation. The right one is requested
 * only after the left has arrived, and a missing container does not hold back the other.
 */
#include "Status/Specifics/Handlers/SlowEffectAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void SlowEffectAttributeHandler::StartVFX() {
  ShowAt({{_vfxLeftContainer, std::nullopt}, {_vfxRightContainer, std::nullopt}});
}

void SlowEffectAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_vfxLeftContainer", _vfxLeftContainer);
  archive.Field("_vfxRightContainer", _vfxRightContainer);
}

}  // namespace Implementations::Status
