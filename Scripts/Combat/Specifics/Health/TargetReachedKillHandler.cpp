/*
 * Turns arrival at a target into a death: when the arrival marker is added to the container,
 * HandleAttributeAdding adds the death marker and takes the arrival marker off again.
 */
#include "Combat/Specifics/Health/TargetReachedKillHandler.h"

#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void TargetReachedKillHandler::OnDisable() {
  AttributeHandler::OnDisable();
  // Clears a marker that was not traded for a death, so the object does not start its next enabled
  // period with it.
  if (Fundamentals::IAttributable* container = GetAttributable())
    container->RemoveAttribute<Gameplay::EffectsTag, Equipments::TargetReachedAttribute>();
}

void TargetReachedKillHandler::HandleAttributeAdding(const std::shared_ptr<Fundamentals::ITag>& tag,
                                                     const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  if (!tag || !attribute || tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>() ||
      !Fundamentals::IsInstance<Equipments::TargetReachedAttribute>(*attribute))
    return;
  Fundamentals::IAttributable* container = GetAttributable();
  if (container == nullptr) return;
  container->AddAttribute<Gameplay::EffectsTag, DeathAttribute>(nullptr, std::make_shared<DeathAttribute>());
  container->RemoveAttribute<Gameplay::EffectsTag, Equipments::TargetReachedAttribute>();
}

}  // namespace Implementations::Combat
