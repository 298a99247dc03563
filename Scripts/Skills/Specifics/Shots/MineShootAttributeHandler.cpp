/*
 * Throws a volley of mines from the muzzle to the ground near the current target. The offset and
 * the amount are read once per volley, while the target is read anew for each mine, because the
 * loop replaces it after every throw. The aimed foot position carries over from mine to mine, and
 * the volley needs a target at its start to fill it.
 */
#include "Skills/Specifics/Shots/MineShootAttributeHandler.h"

#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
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

Engine::Task<> MineShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  const auto offset =
      GetAttributable()->GetAttribute<Equipments::CharacteristicsTag, Equipments::OffsetVectorAttribute>();
  // A later mine with no target found aims where the previous one did.
  const Combat::ICombatTarget* first = CurrentTarget();
  // A first target without a transform is aimed at by its centre; a later one without a transform
  // leaves the previous foot in place.
  glm::vec3 foot = first->Transform() ? first->Transform()->Position() : first->CenterPosition();
  const int amount = Characteristic<Items::AmountAttribute>(1);
  for (int mine = 0; mine < amount; ++mine) {
    if (Combat::ICombatTarget* target = CurrentTarget(); target && target->Transform())
      foot = target->Transform()->Position();
    // The lower limit applies before the scatter: from z 3, a scatter of (0.5, -1) lands the mine
    // 0.5 further in x and at z 2.
    const float z = SkillAimPoints::ShiftedZ(foot.z, offset ? offset->Value().z : 0.0f, _minZ);
    const glm::vec3 point = SkillAimPoints::RandomBackwardPointInUnitSphere();
    // The first mine lands exactly on the aimed point; the scatter's second component moves the
    // others along z, not up.
    const glm::vec2 scatter = mine == 0 ? glm::vec2(0.0f) : SkillAimPoints::MineScatter(point, _randomOffset);
    Combat::Projectile* placed =
        (co_await SpawnOnField(Muzzle().Position(), {foot.x + scatter.x, kLandingHeight, z + scatter.y})).Get();
    if (placed != nullptr) {
      CopyCharacteristic<Equipments::ExplosionDelayAttribute>(*placed);
      CopyCharacteristic<Equipments::ExplosionRadiusAttribute>(*placed);
    }
    // The handle stores a plain component, hence the cast; if it holds no target controller, the
    // current target stays.
    if (auto* picker = dynamic_cast<Combat::SkillTargetController*>(_skillTargetController.Get()))
      SetCurrentTarget(picker->GetRandomTarget());
  }
  co_await WaitAttackRate(shootTime);
}

void MineShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_skillTargetController", _skillTargetController);
  archive.Field("_minZ", _minZ);
  archive.Field("_randomOffset", _randomOffset);
}

}  // namespace Implementations::Skills
