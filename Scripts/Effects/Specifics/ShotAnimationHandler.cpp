/*
 * Turns a shoot marker added to the watched container into an animator trigger. Each added
 * attribute goes to the base handler first, then has to pass two filters, the tag it was added
 * under and its own type, before the trigger is set.
 */
#include "Effects/Specifics/ShotAnimationHandler.h"

#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/ITag.h"
#include "Fundamentals/Basics/TagClass.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Effects {

void ShotAnimationHandler::SetAnimator(Engine::Animator* animator) {
  _animator = Engine::ComponentHandle<Engine::Animator>(animator);
}

void ShotAnimationHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                 const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<Combat::ShootEffectAttribute>(*attribute)) return;
  // The handle is resolved anew on each shot, so a handler whose animator is not set simply skips
  // the animation.
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(_triggerId);
}

void ShotAnimationHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_animator", _animator);
  archive.Field("_triggerId", _triggerId);
}

}  // namespace Implementations::Effects
