/*
 * Shows the base handler's effect at a single spot, the transform held in `_container`, and
 * serializes that field after the base class's own.
 */
#include "Status/Specifics/Handlers/ToxinProjectileAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void ToxinProjectileAttributeHandler::StartVFX() { ShowAt({{_container, std::nullopt}}); }

void ToxinProjectileAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_container", _container);
}

}  // namespace Implementations::Status
