/*
 * Treats an added attribute as a one-time request: it ends the unit's attack, blends the animator
 * into another state and then takes the request away again.
 */
#include "Combat/Specifics/Attacks/StopAttackAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void StopAttackAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_animator", _animator);
  archive.Field("_nextAnimationName", _nextAnimationName);
  archive.Field("_transitionDuration", _transitionDuration);
}

void StopAttackAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                       const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<StopAttackAttribute>(*attribute)) return;
  Fundamentals::IAttributable* unit = GetAttributable();
  if (unit == nullptr) return;
  unit->RemoveAttribute<Gameplay::EffectsTag, AttackEffectAttribute>();
  // The duration is relative: with the default 0.2, a current state 1.5 seconds long is left over
  // 0.3 seconds. Without an animator the blend is skipped, but both attributes are still removed.
  if (Engine::Animator* animator = _animator.Get()) animator->CrossFade(_nextAnimationName, _transitionDuration);
  // Removing the request lets the next stop arrive as a new addition and run this hook again.
  unit->RemoveAttribute<Gameplay::EffectsTag, StopAttackAttribute>();
}

}  // namespace Implementations::Combat
