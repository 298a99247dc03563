#include "Combat/Installers/CombatTypes.h"

#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Combat/Specifics/Attributes/AggroTargetEffectAttribute.h"
#include "Combat/Specifics/Attributes/CombatMarkers.h"
#include "Combat/Specifics/Attributes/CombatNumbers.h"
#include "Combat/Specifics/Attributes/CombatReferences.h"
#include "Combat/Specifics/Attributes/CombatTargetAttribute.h"
#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayMarkers.h"
#include "Combat/Specifics/Attributes/GameplayNumbers.h"
#include "Combat/Specifics/Attributes/GameplayPositions.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Attributes/MovementSpeedAttribute.h"
#include "Combat/Specifics/Attributes/OwnCombatTargetAttribute.h"
#include "Combat/Specifics/Attributes/ProjectileContractAttribute.h"
#include "Combat/Specifics/Attributes/RotationOffsetAttribute.h"
#include "Combat/Specifics/Attributes/SpawnPointAttribute.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Equipments/Specifics/Attributes/Characteristics/CharacteristicMarkers.h"
#include "Equipments/Specifics/Attributes/Characteristics/CharacteristicNumbers.h"
#include "Equipments/Specifics/Attributes/Characteristics/CharacteristicVectors.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"

namespace Implementations::Combat {

void RegisterCombatTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  Characteristics::RegisterCharacteristicsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);

  Engine::RegisterTypes<DeathAttribute, UseEffectAttribute, RefreshEffectAttribute, AlternativeUseEffectAttribute,
                        ShootEffectAttribute, ReloadEffectAttribute, MoveEffectAttribute, AimEffectAttribute,
                        ShineEffectAttribute, ToxinExplodeOnDeathAttribute, TwoHandedDeviceAttribute,
                        OneHandedDeviceAttribute, AttackEffectAttribute, AttackStateAttribute, ChargingEffectAttribute,
                        DashChargingAttribute, DashAttribute, WaitingAttribute, StopAttackAttribute,
                        ReloadRequiredAttribute, TargetSelectedAttribute, UseBuffEffect, ExtraDamageAttribute,
                        PushBackEffectAttribute, ShieldAttackUnlockedAttribute, SkillAttribute,
                        LeftHandedDeviceAttribute, RightHandedDeviceAttribute>(registry);

  Engine::RegisterTypes<MovementSpeedAttribute, AttackDistanceAttribute, AnimationDurationAttribute, DashSpeedAttribute,
                        RotationSpeedAttribute, ProjectileMaxDistanceAttribute, AggroRadiusAttribute,
                        AggroDurationAttribute, AggroCooldownAttribute, DelayBeforeFindTargetAttribute,
                        RicochetDistanceAttribute, RicochetDamageMultiplierAttribute, DashesLeftAttribute,
                        ExperienceAttribute, ExtraDamageProjectileRateAttribute, MaxAggroAmountAttribute,
                        PenetrationAmountAttribute, RicochetAmountAttribute, MovePositionAttribute, InputAxisAttribute,
                        MoveDirectionAttribute, StartPositionAttribute, EndPositionAttribute, TargetPositionAttribute,
                        HitPositionAttribute>(registry);

  Engine::RegisterTypes<PushBackResistanceAttribute, MoveTargetPositionAttribute, DashTargetPositionAttribute,
                        DashZonePositionAttribute, RotationOffsetAttribute, DeviceAttribute, BarricadePathAttribute,
                        PlayerTransformAttribute, ColliderAttribute, RigidbodyAttribute, CombatTargetAttribute,
                        AttackerAttribute, OwnCombatTargetAttribute, LastAttackAttribute, AggroTargetEffectAttribute,
                        ImmuneAggroAttribute, ImmuneFootballAggroAttribute, IgnoredByFootballSupportAttribute,
                        FlyingAttribute, MainDeviceAttribute, SecondDeviceAttribute, SpawnPointAttribute,
                        BurgerAggroTargetEffectAttribute, FootballAggroTargetEffectAttribute>(registry);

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
  RegisterDeviceTypes(registry);
}

}  // namespace Implementations::Combat
