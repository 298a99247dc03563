#include "Skills/Specifics/Shots/MolotovShootAttributeHandler.h"

#include "Combat/Specifics/Projectile.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Skills/Basics/SkillAimPoints.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Skills {

namespace {
constexpr float kLandingHeight = 0.05f;  // metres above the ground
}

Engine::Task<> MolotovShootAttributeHandler::Shoot(Engine::CancellationToken token) {
  const double shootTime = Engine::Time::TimeSinceStart();
  const glm::vec3 centre = Target()->CenterPosition();
  const auto offset =
      GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::OffsetVectorAttribute>();
  const float z = SkillAimPoints::ShiftedZ(centre.z, offset ? offset->Value().z : 0.0f, _minZ);
  Combat::Projectile* bottle = co_await Spawn(MuzzlePosition(), {centre.x, kLandingHeight, z}, token);
  if (bottle != nullptr) {
    CopyToProjectile<Equipments::RadiusAttribute>(*bottle);
    CopyToProjectile<Equipments::DurationAttribute>(*bottle);
    CopyToProjectile<Equipments::TickRateAttribute>(*bottle);
  }
  co_await WaitAttackRate(shootTime, token);
}

void MolotovShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  SkillShootAttributeHandler::Serialize(archive);
  archive.Field("_minZ", _minZ);
}

}  // namespace Implementations::Skills
