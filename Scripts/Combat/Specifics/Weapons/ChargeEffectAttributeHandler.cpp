/*
 * Reacts to attributes arriving on the watched container: the base handler sees each one first,
 * then two guards let through a charging marker under the effects tag, which sets the animator
 * trigger.
 */
#include "Combat/Specifics/Weapons/ChargeEffectAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void ChargeEffectAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_animator", _animator);
}

void ChargeEffectAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                         const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<ChargingEffectAttribute>(*attribute)) return;
  // The handle is resolved at each add, so an animator that cannot be resolved just means no
  // animation.
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Shoot");
}

}  // namespace Implementations::Combat
