#include "Status/Specifics/Handlers/SlowEffectAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Specifics/Handlers/Detail/MarkerTests.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

void SlowEffectAttributeHandler::StartVFX() {
  ShowAt({{_vfxLeftContainer, std::nullopt}, {_vfxRightContainer, std::nullopt}});
}

void SlowEffectAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                       const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  ParticleEffectHandler::HandleAttributeAdding(tag, attribute);
  if (Detail::IsMarker<Gameplay::EffectsTag, SlowEffectAttribute>(tag, attribute) && !IsDead()) StartVFX();
  if (Detail::IsMarker<Gameplay::EffectsTag, Combat::DeathAttribute>(tag, attribute)) StopVFX();
}

void SlowEffectAttributeHandler::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                         const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  ParticleEffectHandler::HandleAttributeRemoving(tag, attribute);
  if (Detail::IsMarker<Gameplay::EffectsTag, SlowEffectAttribute>(tag, attribute)) StopVFX();
}

void SlowEffectAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_vfxLeftContainer", _vfxLeftContainer);
  archive.Field("_vfxRightContainer", _vfxRightContainer);
}

}  // namespace Implementations::Status
