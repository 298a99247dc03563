/*
 * Throws one bottle at the ground below the target's centre and gives it the values that its
 * burning uses. The volley needs a current target when it starts, and the position is read before
 * the spawn is awaited, so later movement of the target does not change the aim.
 */
#include "Skills/Specifics/Shots/MolotovShootAttributeHandler.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Skills/Basics/SkillAimPoints.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Skills {

namespace {
constexpr float kLandingHeight = 0.05f;  // metres above the ground
}

Engine::Task<> MolotovShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  const glm::vec3 centre = CurrentTarget()->CenterPosition();
  const auto offset =
      GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::OffsetVectorAttribute>();
  // A unit without the offset attribute gets a shift of 0, yet the lower limit still applies.
  const float z = SkillAimPoints::ShiftedZ(centre.z, offset ? offset->Value().z : 0.0f, _minZ);
  Combat::Projectile* bottle = (co_await SpawnOnField(Muzzle().Position(), {centre.x, kLandingHeight, z})).Get();
  if (bottle != nullptr) {
    CopyCharacteristic<Equipments::RadiusAttribute>(*bottle);
    CopyCharacteristic<Equipments::DurationAttribute>(*bottle);
    CopyCharacteristic<Equipments::TickRateAttribute>(*bottle);
  }
  co_await WaitAttackRate(shootTime);
}

// `_minZ` follows the base fields under the key that content uses.
void MolotovShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_minZ", _minZ);
}

}  // namespace Implementations::Skills
