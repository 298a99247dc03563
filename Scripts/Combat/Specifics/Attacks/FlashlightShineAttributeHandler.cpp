/*
 * Switches a light object along with a marker attribute. The adding and the removing hook both
 * lead to `Shine`, which filters by tag and attribute type and then sets the object active or
 * inactive. Between two such hooks this class does not touch the light.
 */
#include "Combat/Specifics/Attacks/FlashlightShineAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void FlashlightShineAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_lightObject", _lightObject);
}

void FlashlightShineAttributeHandler::HandleAttributeAdding(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  Shine(tag, attribute, true);
}

void FlashlightShineAttributeHandler::HandleAttributeRemoving(
    const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeRemoving(tag, attribute);
  Shine(tag, attribute, false);
}

void FlashlightShineAttributeHandler::Shine(const std::shared_ptr<Fundamentals::ITag>& tag,
                                            const std::shared_ptr<Fundamentals::IAttribute>& attribute, bool on) {
  // The marker counts only under `EffectsTag`; the same attribute under another tag leaves the
  // light as it is.
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<ShineEffectAttribute>(*attribute)) return;
  // When the handle yields no object, the marker is accepted and simply has no effect here.
  if (Engine::GameObject* light = _lightObject.Get()) light->SetActive(on);
}

}  // namespace Implementations::Combat
