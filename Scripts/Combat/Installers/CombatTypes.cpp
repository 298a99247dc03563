/*
 * Enters the combat attribute types into the registry it is given. Control runs straight down:
 * three other registrations first, then four long lists of types, then the projectile contract and
 * the device types. The caller's registry is the only state, and each call here receives it. The
 * types are template arguments, so a misspelt name fails to compile, while an attribute left out
 * of the lists gives no compile error.
 */
#include "Combat/Installers/CombatTypes.h"

#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/OwnCombatTargetAttribute.h"
#include "Vocabulary/Attributes/RotationOffsetAttribute.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"

namespace Implementations::Combat {

void RegisterCombatTypes(Engine::TypeRegistry& registry) {
  // `RegisterCharactersTypes` begins with this same call, so a program that registers both
  // features on one registry runs it twice; it has to stay harmless to repeat.
  Fundamentals::RegisterFundamentalsTypes(registry);
  // Comes ahead of the `Equipments` list, which holds the damage attribute, so that the
  // characteristics are entered before the stats that build on them.
  Characteristics::RegisterCharacteristicsTypes(registry);
  // A separate step from the attribute model above; the character registration makes no direct
  // call to it.
  Fundamentals::RegisterSceneObjectTypes(registry);

  // `UseBuffEffect` is an entry like the others although its name lacks the usual ending, so a
  // search for names ending in `Attribute` passes it over.
  Engine::RegisterTypes<DeathAttribute, UseEffectAttribute, RefreshEffectAttribute, AlternativeUseEffectAttribute,
                        ShootEffectAttribute, ReloadEffectAttribute, MoveEffectAttribute, AimEffectAttribute,
                        ShineEffectAttribute, ToxinExplodeOnDeathAttribute, TwoHandedDeviceAttribute,
                        OneHandedDeviceAttribute, AttackEffectAttribute, AttackStateAttribute, ChargingEffectAttribute,
                        DashChargingAttribute, DashAttribute, WaitingAttribute, StopAttackAttribute,
                        ReloadRequiredAttribute, TargetSelectedAttribute, UseBuffEffect, ExtraDamageAttribute,
                        PushBackEffectAttribute, ShieldAttackUnlockedAttribute, SkillAttribute,
                        LeftHandedDeviceAttribute, RightHandedDeviceAttribute>(registry);

  // A new attribute needs both its header among the includes and its name in one of these lists.
  Engine::RegisterTypes<MovementSpeedAttribute, AttackDistanceAttribute, AnimationDurationAttribute, DashSpeedAttribute,
                        RotationSpeedAttribute, ProjectileMaxDistanceAttribute, AggroRadiusAttribute,
                        AggroDurationAttribute, AggroCooldownAttribute, DelayBeforeFindTargetAttribute,
                        RicochetDistanceAttribute, RicochetDamageMultiplierAttribute, DashesLeftAttribute,
                        ExperienceAttribute, ExtraDamageProjectileRateAttribute, MaxAggroAmountAttribute,
                        PenetrationAmountAttribute, RicochetAmountAttribute, MovePositionAttribute, InputAxisAttribute,
                        MoveDirectionAttribute, StartPositionAttribute, EndPositionAttribute, TargetPositionAttribute,
                        HitPositionAttribute>(registry);

  // `CombatTargetAttribute` holds the component that is aimed at through `ICombatTarget`.
  // `OwnCombatTargetAttribute` is a type of its own with its own entry, and so are the three aggro
  // target effects: one entry does not stand for its relatives.
  Engine::RegisterTypes<PushBackResistanceAttribute, MoveTargetPositionAttribute, DashTargetPositionAttribute,
                        DashZonePositionAttribute, RotationOffsetAttribute, DeviceAttribute, BarricadePathAttribute,
                        PlayerTransformAttribute, ColliderAttribute, RigidbodyAttribute, CombatTargetAttribute,
                        AttackerAttribute, OwnCombatTargetAttribute, LastAttackAttribute, AggroTargetEffectAttribute,
                        ImmuneAggroAttribute, ImmuneFootballAggroAttribute, IgnoredByFootballSupportAttribute,
                        FlyingAttribute, MainDeviceAttribute, SecondDeviceAttribute, SpawnPointAttribute,
                        BurgerAggroTargetEffectAttribute, FootballAggroTargetEffectAttribute>(registry);

  // These types live in the sibling namespace `Equipments`, found through the enclosing
  // `Implementations`, hence the prefix. Four of them supply the fields of `DamageInputs`: the
  // damage, the incoming multiplier, the instant kill and the immunity to it.
  Engine::RegisterTypes<
      Equipments::AttackDurationAttribute, Equipments::AttackRateAttribute, Equipments::DelayBetweenAttackAttribute,
      Equipments::ReloadTimeAttribute, Equipments::DoubleDamageChanceAttribute, Equipments::InstantKillChanceAttribute,
      Equipments::ExplosionDamagePercentAttribute, Equipments::ExplosionRadiusAttribute,
      Equipments::ExplosionDelayAttribute, Equipments::DurationAttribute, Equipments::RadiusAttribute,
      Equipments::TickRateAttribute, Equipments::SpreadAttribute, Equipments::HitDurationAttribute,
      Equipments::IncomingDamageMultiplierAttribute, Equipments::ScaleMultiplierAttribute, Equipments::OffsetAttribute,
      Equipments::SkillDamageScaleMultiplierAttribute, Equipments::SupportMetaScaleMultiplierAttribute,
      Equipments::PlayerStatsModifierAttribute, Equipments::CritChanceAttribute, Equipments::PlayerStatsAttribute,
      Equipments::HealthAttribute, Equipments::DamagePerSecondAttribute, Equipments::DPSModifierAttribute,
      Equipments::DamageAttribute, Equipments::ProjectilesPerShotAttribute, Equipments::CritMultiplierAttribute,
      Equipments::MagazineCapacityAttribute, Equipments::ExplodeOnDeathAttribute, Equipments::ExplodeOnHitAttribute,
      Equipments::InstantKillAttribute, Equipments::ImmuneInstantKillAttribute, Equipments::ShotgunEffectAttribute,
      Equipments::CriticalEffectAttribute, Equipments::ExplosionEffectAttribute, Equipments::TargetReachedAttribute,
      Equipments::OffsetVectorAttribute, Equipments::OriginalScaleAttribute, Equipments::HitOffsetVectorAttribute>(
      registry);

  Engine::RegisterTypes<ProjectileContractAttribute>(registry);
  // `DeviceAttribute` itself is already entered in the third list above and does not depend on
  // this call.
  RegisterDeviceTypes(registry);
}

}  // namespace Implementations::Combat
