/*
 * Switches a projectile between two particle objects according to whether it carries the
 * extra-damage marker. Enabling picks the look from the markers already present, and a marker that
 * arrives later switches it; both paths end in the same helper.
 */
#include "Combat/Specifics/Weapons/ExtraDamageAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void ExtraDamageAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_defaultParticle", _defaultParticle);
  archive.Field("_extraDamageParticle", _extraDamageParticle);
}

void ExtraDamageAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  // Both looks are set here, not just the extra one, because a reused projectile may still show
  // the look from its last use. Having no container counts as having no marker.
  const Fundamentals::IAttributable* projectile = GetAttributable();
  ShowExtraDamage(projectile != nullptr && projectile->ContainAttribute<Gameplay::EffectsTag, ExtraDamageAttribute>());
}

void ExtraDamageAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                        const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<ExtraDamageAttribute>(*attribute)) return;
  ShowExtraDamage(true);
}

void ExtraDamageAttributeHandler::ShowExtraDamage(bool extra) {
  // Each handle is tested on its own, so with one particle unset the other is still switched.
  if (Engine::Transform* particle = _extraDamageParticle.Get()) particle->GetGameObject().SetActive(extra);
  if (Engine::Transform* particle = _defaultParticle.Get()) particle->GetGameObject().SetActive(!extra);
}

}  // namespace Implementations::Combat
