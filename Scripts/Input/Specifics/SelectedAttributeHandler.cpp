/*
 * Turns a collider off and on as a selection mark is added to and removed from the unit. Both
 * attribute callbacks pass through SetColliderEnabled, which filters out unrelated changes and
 * differs only in the flag it is given.
 */
#include "Input/Specifics/SelectedAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Input {

void SelectedAttributeHandler::SetCollider(Engine::Collider* collider) {
  _collider = Engine::ComponentHandle<Engine::Collider>(collider);
}

void SelectedAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                     const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  SetColliderEnabled(tag.get(), attribute.get(), false);
}

void SelectedAttributeHandler::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                       const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  // Removal enables the collider whatever its state was before the mark; no earlier state is
  // stored.
  SetColliderEnabled(tag.get(), attribute.get(), true);
}

void SelectedAttributeHandler::SetColliderEnabled(const Fundamentals::ITag* tag,
                                                  const Fundamentals::IAttribute* attribute, bool enabled) {
  // A null tag or attribute fails its cast and returns here too, as does a SelectedEffectAttribute
  // under a tag other than EffectsTag.
  if (dynamic_cast<const Gameplay::EffectsTag*>(tag) == nullptr) return;
  if (dynamic_cast<const Units::SelectedEffectAttribute*>(attribute) == nullptr) return;
  if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void SelectedAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_collider", _collider);
}

}  // namespace Implementations::Input
