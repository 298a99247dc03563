/*
 * Fires a volley of barbells across the field, one lane at a time. Each pass of the loop in Shoot
 * reads the current target, picks a lane, spawns a projectile, fits it with scale and attributes,
 * waits, and then picks a new target for the next pass. The target is state shared with the base
 * class, so the choice made at the end of one pass steers the following one. A spawn that yields
 * nothing skips the fitting but keeps the rhythm of the volley.
 */
#include "Skills/Specifics/Shots/BarbellShootAttributeHandler.h"

#include <optional>

#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "Combat/Specifics/Projectile.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"
#include "Skills/Basics/SkillAimPoints.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Skills {

using Equipments::CharacteristicsTag;

// The conversion to a component needs the complete controller type, which the header only
// forward-declares, so this is defined here.
void BarbellShootAttributeHandler::SetSkillTargetController(Combat::SkillTargetController* controller) {
  _skillTargetController = Engine::ComponentHandle<Engine::Component>(controller);
}

Engine::Task<> BarbellShootAttributeHandler::Shoot() {
  const double shootTime = Now();
  // Taken once, so a later shot that finds no target aims at the first target's x, or at 0 when
  // the volley began without one.
  const float fallbackX = CurrentTarget() ? CurrentTarget()->CenterPosition().x : 0.0f;
  std::optional<float> previousX;
  const int amount = Characteristic<Items::AmountAttribute>(1);
  for (int shot = 0; shot < amount; ++shot) {
    const double currentShotTime = Now();
    const float targetX = CurrentTarget() ? CurrentTarget()->CenterPosition().x : fallbackX;
    // `previousX` is empty for the first barbell, which therefore has no earlier lane to keep away
    // from.
    const float x = SkillAimPoints::BarbellLaneX(targetX, previousX, _xLimits);
    Combat::Projectile* barbell = (co_await SpawnOnField({x, _ySpawn, _zSpawn}, {x, _ySpawn, _zTarget})).Get();
    if (barbell != nullptr) {
      const Fundamentals::IAttributable* unit = GetAttributable();
      const auto original = unit->GetAttribute<CharacteristicsTag, Equipments::OriginalScaleAttribute>();
      // An original scale of (1, 2, 1) with a multiplier of 1.5 gives (1.5, 3, 1.5); without an
      // original scale each axis starts from 1.
      barbell->GetGameObject().GetTransform().SetLocalScale((original ? original->Value() : glm::vec3(1.0f)) *
                                                            Characteristic<Equipments::ScaleMultiplierAttribute>(0.0f));
      auto chance = std::make_shared<Equipments::InstantKillChanceAttribute>();
      chance->SetValue(Characteristic<Equipments::InstantKillChanceAttribute>(0.0f));
      // A projectile that already holds the attribute gets its value overwritten, so a chance left
      // from earlier use does not stay.
      if (const auto held = barbell->GetAttribute<Gameplay::VariablesTag, Equipments::InstantKillChanceAttribute>())
        held->SetValue(chance->Value());
      else
        barbell->AddAttribute<Gameplay::VariablesTag, Equipments::InstantKillChanceAttribute>(nullptr, chance);
      barbell->AddAttribute<Gameplay::EffectsTag, Combat::PushBackEffectAttribute>();
    }
    co_await WaitBetweenShots(currentShotTime);
    // Recorded even when the spawn gave nothing, so the next lane still keeps its distance from
    // this one.
    previousX = x;
    if (auto* picker = dynamic_cast<Combat::SkillTargetController*>(_skillTargetController.Get()))
      SetCurrentTarget(picker->GetRandomTarget());
  }
  co_await WaitAttackRate(shootTime);
}

// The base fields go first; the strings are the keys that content uses, so renaming one cuts it
// off from existing data.
void BarbellShootAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  TurretShootAttributeHandler::Serialize(archive);
  archive.Field("_skillTargetController", _skillTargetController);
  archive.Field("_zSpawn", _zSpawn);
  archive.Field("_ySpawn", _ySpawn);
  archive.Field("_zTarget", _zTarget);
  archive.Field("_xLimits", _xLimits);
}

}  // namespace Implementations::Skills
