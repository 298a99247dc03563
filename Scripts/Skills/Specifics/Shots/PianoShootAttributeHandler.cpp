#include "Skills/Specifics/Shots/PianoShootAttributeHandler.h"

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

void PianoShootAttributeHandler::SetSkillTargetController(Combat::SkillTargetController* controller) {
  _skillTargetController = Engine::ComponentHandle<Engine::Component>(controller);
}

Engine::Task<> PianoShootAttributeHandler::Shoot(Engine::CancellationToken token) {
  const double shootTime = Engine::Time::TimeSinceStart();
  const auto offsetAttribute =
      GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::OffsetVectorAttribute>();
  const glm::vec3 offset = offsetAttribute ? offsetAttribute->Value() : glm::vec3(0.0f);
  // A later piano with no target found drops where the previous one did.
  glm::vec3 centre = Target()->CenterPosition();
  const int amount = Amount();
  for (int shot = 0; shot < amount; ++shot) {
    const double currentShotTime = Engine::Time::TimeSinceStart();
    if (Combat::ICombatTarget* target = Target()) centre = target->CenterPosition();
    const glm::vec3 ground(centre.x, 0.0f, SkillAimPoints::ShiftedZ(centre.z, offset.z, _minZ));
    Combat::Projectile* piano = co_await Spawn(ground + glm::vec3(0.0f, offset.y, 0.0f), ground, token);
    if (piano != nullptr) {
      CopyToProjectile<Equipments::ExplosionDelayAttribute>(*piano);
      CopyToProjectile<Equipments::ExplosionRadiusAttribute>(*piano);
    }
    co_await WaitDelayBetweenShots(currentShotTime, token);
    if (auto* picker = dynamic_cast<Combat::SkillTargetController*>(_skillTargetController.Get()))
      SetTarget(picker->GetRandomTarget());
  }
  co_await WaitAttackRate(shootTime, token);
}

void PianoShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  SkillShootAttributeHandler::Serialize(archive);
  archive.Field("_skillTargetController", _skillTargetController);
  archive.Field("_minZ", _minZ);
}

}  // namespace Implementations::Skills
