/*
 * Shifts the point the base rotator looks at by the unit's current offset value, read anew at each
 * turning step, so no sway state is kept here.
 */
#include "Turrets/Specifics/Rotators/FireGunRotator.h"

#include "Engine/Scene/Transform.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Turrets {

glm::vec3 FireGunRotator::AimPoint(const Combat::ICombatTarget& target) const {
  const Units::Unit* turret = TurretUnit();
  const auto offset = turret ? turret->GetAttribute<Gameplay::VariablesTag, Equipments::OffsetAttribute>() : nullptr;
  // A missing unit or attribute counts as offset 0, which leaves the base aim unchanged.
  return TurretRotator::AimPoint(target) + glm::vec3(offset ? offset->Value() : 0.0f, 0.0f, 0.0f);
}

}  // namespace Implementations::Turrets
