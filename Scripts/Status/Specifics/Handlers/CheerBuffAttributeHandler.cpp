/*
 * Places a single particle under `_container` with that container's own world rotation, since none
 * is given; stopping is left to the inherited marker handling.
 */
#include "Status/Specifics/Handlers/CheerBuffAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void CheerBuffAttributeHandler::StartVFX() { ShowAt({{_container, std::nullopt}}); }

void CheerBuffAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_container", _container);
}

}  // namespace Implementations::Status
