/*
 * Turns a buff-use marker arriving on a unit into an animator trigger, with the base handling run
 * first.
 */
#include "Combat/Specifics/Weapons/UnitUseBuffEffectAttributeHandler.h"

#include "Combat/Specifics/Handlers/Detail/MarkerTrigger.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"

namespace Implementations::Combat {

void UnitUseBuffEffectAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_animator", _animator);
}

void UnitUseBuffEffectAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                              const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  // Every added attribute is handed over unfiltered, with the marker type as template argument;
  // the container goes along because the marker has to be taken off it again.
  Detail::TriggerAndTakeMarker<UseBuffEffect>(tag, attribute, _animator.Get(), "Buff", GetAttributable());
}

}  // namespace Implementations::Combat
