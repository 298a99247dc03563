#include "Skills/Specifics/Shots/MineShootAttributeHandler.h"

#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Skills/Basics/SkillAimPoints.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Skills {

namespace {
constexpr float kLandingHeight = 0.1f;  // metres above the ground
}

void MineShootAttributeHandler::SetSkillTargetController(Combat::SkillTargetController* controller) {
  _skillTargetController = Engine::ComponentHandle<Engine::Component>(controller);
}

Engine::Task<> MineShootAttributeHandler::Shoot(Engine::CancellationToken token) {
  const double shootTime = Engine::Time::TimeSinceStart();
  const auto offset =
      GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::OffsetVectorAttribute>();
  // A later mine with no target found aims where the previous one did.
  glm::vec3 foot = Target()->Transform() ? Target()->Transform()->Position() : Target()->CenterPosition();
  const int amount = Amount();
  for (int mine = 0; mine < amount; ++mine) {
    if (Combat::ICombatTarget* target = Target(); target && target->Transform()) foot = target->Transform()->Position();
    const float z = SkillAimPoints::ShiftedZ(foot.z, offset ? offset->Value().z : 0.0f, _minZ);
    const glm::vec3 point = SkillAimPoints::RandomBackwardPointInUnitSphere();
    const glm::vec2 scatter = mine == 0 ? glm::vec2(0.0f) : SkillAimPoints::MineScatter(point, _randomOffset);
    Combat::Projectile* placed =
        co_await Spawn(MuzzlePosition(), {foot.x + scatter.x, kLandingHeight, z + scatter.y}, token);
    if (placed != nullptr) {
      CopyToProjectile<Equipments::ExplosionDelayAttribute>(*placed);
      CopyToProjectile<Equipments::ExplosionRadiusAttribute>(*placed);
    }
    if (auto* picker = dynamic_cast<Combat::SkillTargetController*>(_skillTargetController.Get()))
      SetTarget(picker->GetRandomTarget());
  }
  co_await WaitAttackRate(shootTime, token);
}

void MineShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  SkillShootAttributeHandler::Serialize(archive);
  archive.Field("_skillTargetController", _skillTargetController);
  archive.Field("_minZ", _minZ);
  archive.Field("_randomOffset", _randomOffset);
}

}  // namespace Implementations::Skills
