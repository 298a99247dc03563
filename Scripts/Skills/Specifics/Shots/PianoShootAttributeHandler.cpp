/*
 * Drops a volley of pianos, each straight down onto a point below the current target. Every pass
 * aims, spawns, copies the blast values, waits and then picks another target, so the new choice is
 * made after the delay and just before it is used. The volley needs a target at its start, which
 * supplies the first aim point.
 */
#include "Skills/Specifics/Shots/PianoShootAttributeHandler.h"

#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Skills/Basics/SkillAimPoints.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Skills {

void PianoShootAttributeHandler::SetSkillTargetController(Combat::SkillTargetController* controller) {
  _skillTargetController = Engine::ComponentHandle<Engine::Component>(controller);
}

Engine::Task<> PianoShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  const auto offsetAttribute =
      GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::OffsetVectorAttribute>();
  // Without the attribute, both the shift in z and the drop height are 0.
  const glm::vec3 offset = offsetAttribute ? offsetAttribute->Value() : glm::vec3(0.0f);
  // A later piano with no target found drops where the previous one did.
  glm::vec3 centre = CurrentTarget()->CenterPosition();
  const int amount = Characteristic<Items::AmountAttribute>(1);
  for (int shot = 0; shot < amount; ++shot) {
    const double currentShotTime = Now();
    if (Combat::ICombatTarget* target = CurrentTarget()) centre = target->CenterPosition();
    const glm::vec3 ground(centre.x, 0.0f, SkillAimPoints::ShiftedZ(centre.z, offset.z, _minZ));
    // Start and end share x and z, so the path is vertical: ground (2, 0, 8) with an offset y of
    // 12 starts at (2, 12, 8).
    Combat::Projectile* piano = (co_await SpawnOnField(ground + glm::vec3(0.0f, offset.y, 0.0f), ground)).Get();
    if (piano != nullptr) {
      CopyCharacteristic<Equipments::ExplosionDelayAttribute>(*piano);
      CopyCharacteristic<Equipments::ExplosionRadiusAttribute>(*piano);
    }
    co_await WaitBetweenShots(currentShotTime);
    // This also runs after the last piano, so the unit leaves the volley with a newly picked
    // target, or with none if the pick was null.
    if (auto* picker = dynamic_cast<Combat::SkillTargetController*>(_skillTargetController.Get()))
      SetCurrentTarget(picker->GetRandomTarget());
  }
  co_await WaitAttackRate(shootTime);
}

void PianoShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_skillTargetController", _skillTargetController);
  archive.Field("_minZ", _minZ);
}

}  // namespace Implementations::Skills
