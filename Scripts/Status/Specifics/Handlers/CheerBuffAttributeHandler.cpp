#include "Status/Specifics/Handlers/CheerBuffAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Specifics/Handlers/Detail/MarkerTests.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

void CheerBuffAttributeHandler::StartVFX() { ShowAt({{_container, std::nullopt}}); }

void CheerBuffAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                      const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  ParticleEffectHandler::HandleAttributeAdding(tag, attribute);
  if (Detail::IsMarker<Gameplay::EffectsTag, CheerBuffAttribute>(tag, attribute)) StartVFX();
}

void CheerBuffAttributeHandler::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                        const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  ParticleEffectHandler::HandleAttributeRemoving(tag, attribute);
  if (Detail::IsMarker<Gameplay::EffectsTag, CheerBuffAttribute>(tag, attribute)) StopVFX();
}

void CheerBuffAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_container", _container);
}

}  // namespace Implementations::Status
