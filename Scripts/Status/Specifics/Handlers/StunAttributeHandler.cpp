#include "Status/Specifics/Handlers/StunAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Specifics/Handlers/Detail/MarkerTests.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

void StunAttributeHandler::StartVFX() { ShowAt({{_vfxContainer, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}}); }

void StunAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                 const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  ParticleEffectHandler::HandleAttributeAdding(tag, attribute);
  if (Detail::IsMarker<Gameplay::EffectsTag, StunAttribute>(tag, attribute) && !IsDead()) StartVFX();
  if (Detail::IsMarker<Gameplay::EffectsTag, Combat::DeathAttribute>(tag, attribute)) StopVFX();
}

void StunAttributeHandler::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                   const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  ParticleEffectHandler::HandleAttributeRemoving(tag, attribute);
  if (Detail::IsMarker<Gameplay::EffectsTag, StunAttribute>(tag, attribute)) StopVFX();
}

void StunAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  ParticleEffectHandler::Serialize(archive);
  archive.Field("_vfxContainer", _vfxContainer);
}

}  // namespace Implementations::Status
