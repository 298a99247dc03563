/*
 * Answers the death of a container with an explosion request, using ExplodeOnDeathAttribute as a
 * permit that is spent on use. The adding callback filters by tag, permit and attribute type,
 * leaves the choice of centre to RequestExplosion and then takes the permit away.
 */
#include "Combat/Specifics/Explosions/ExplodeOnDeathEffectHandler.h"

#include "Combat/Specifics/Explosions/Detail/ExplosionCentre.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

using Gameplay::EffectsTag;

void ExplodeOnDeathEffectHandler::OnDisable() {
  AttributeHandler::OnDisable();
  // A permit left behind would let a death after the next enabling explode without a fresh grant.
  if (Fundamentals::IAttributable* container = GetAttributable())
    container->RemoveAttribute<EffectsTag, Equipments::ExplodeOnDeathAttribute>();
}

void ExplodeOnDeathEffectHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                        const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  Fundamentals::IAttributable* container = GetAttributable();
  if (container == nullptr || !tag || tag->Id() != Fundamentals::TagOf<EffectsTag>()) return;
  if (_requiredAttribute && !container->ContainAttribute<EffectsTag, Equipments::ExplodeOnDeathAttribute>()) return;
  if (!attribute || !Fundamentals::IsInstance<DeathAttribute>(*attribute)) return;
  Detail::RequestExplosion(*container, _explosionTransform.Get(), GetGameObject());
  // With the permit gone, a later DeathAttribute is ignored; when _requiredAttribute is off,
  // nothing is spent and a later one asks for a blast again.
  container->RemoveAttribute<EffectsTag, Equipments::ExplodeOnDeathAttribute>();
}

void ExplodeOnDeathEffectHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_explosionTransform", _explosionTransform);
  archive.Field("_requiredAttribute", _requiredAttribute);
}

}  // namespace Implementations::Combat
