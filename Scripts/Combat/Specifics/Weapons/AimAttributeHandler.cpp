/*
 * Moves a weapon in one step, without blending, when the aim marker comes or goes. Both hooks let
 * the base class handle the change first and then call Place, which does the filtering for both;
 * they differ only in the position they pass.
 */
#include "Combat/Specifics/Weapons/AimAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void AimAttributeHandler::Configure(Engine::Transform* weapon, glm::vec3 hipPosition, glm::vec3 aimPosition) {
  _weaponTransform = Engine::ComponentHandle<Engine::Transform>(weapon);
  _hipShootingPosition = hipPosition;
  _aimShootingPosition = aimPosition;
}

void AimAttributeHandler::Place(const std::shared_ptr<Fundamentals::ITag>& tag,
                                const std::shared_ptr<Fundamentals::IAttribute>& attribute, glm::vec3 position) {
  // Tag and attribute must both match before the weapon moves, so an aim marker under another tag
  // leaves it where it is. Null for either is ignored.
  if (!tag || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>()) return;
  if (!attribute || !Fundamentals::IsInstance<AimEffectAttribute>(*attribute)) return;
  // An unset weapon reference makes the change a no-op.
  if (Engine::Transform* weapon = _weaponTransform.Get()) weapon->SetPosition(position);
}

void AimAttributeHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeAdding(tag, attribute);
  Place(tag, attribute, _aimShootingPosition);
}

void AimAttributeHandler::HandleAttributeRemoving(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                  const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  AttributeHandler::HandleAttributeRemoving(tag, attribute);
  Place(tag, attribute, _hipShootingPosition);
}

// The base fields go through the same archive first, so content holds them beside the three added
// here.
void AimAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_weaponTransform", _weaponTransform);
  archive.Field("_hipShootingPosition", _hipShootingPosition);
  archive.Field("_aimShootingPosition", _aimShootingPosition);
}

}  // namespace Implementations::Combat
