#include "Combat/Installers/CombatTypes.h"

#include <string>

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

namespace {
std::string CombatName(const char* className) {
  return std::string("Implementations.Combat.") + className + ", " + Fundamentals::kGameModule;
}
std::string EquipmentsName(const char* className) {
  return std::string("Implementations.Equipments.") + className + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterCombatTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Fundamentals::FloatAttribute;
  using Fundamentals::IAttribute;
  using Fundamentals::IntAttribute;
  using Fundamentals::Vector3Attribute;
  Fundamentals::RegisterFundamentalsTypes(registry);
  Characteristics::RegisterCharacteristicsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);

  registry.Register<DeathAttribute>(CombatName("DeathAttribute"), Bases<IAttribute>{});
  registry.Register<UseEffectAttribute>(CombatName("UseEffectAttribute"), Bases<IAttribute>{});
  registry.Register<RefreshEffectAttribute>(CombatName("RefreshEffectAttribute"), Bases<IAttribute>{});
  registry.Register<AlternativeUseEffectAttribute>(CombatName("AlternativeUseEffectAttribute"), Bases<IAttribute>{});
  registry.Register<ShootEffectAttribute>(CombatName("ShootEffectAttribute"), Bases<IAttribute>{});
  registry.Register<ReloadEffectAttribute>(CombatName("ReloadEffectAttribute"), Bases<IAttribute>{});
  registry.Register<MoveEffectAttribute>(CombatName("MoveEffectAttribute"), Bases<IAttribute>{});
  registry.Register<AimEffectAttribute>(CombatName("AimEffectAttribute"), Bases<IAttribute>{});
  registry.Register<ShineEffectAttribute>(CombatName("ShineEffectAttribute"), Bases<IAttribute>{});
  registry.Register<ToxinExplodeOnDeathAttribute>(CombatName("ToxinExplodeOnDeathAttribute"), Bases<IAttribute>{});
  registry.Register<TwoHandedDeviceAttribute>(CombatName("TwoHandedDeviceAttribute"), Bases<IAttribute>{});
  registry.Register<OneHandedDeviceAttribute>(CombatName("OneHandedDeviceAttribute"), Bases<IAttribute>{});
  registry.Register<AttackEffectAttribute>(CombatName("AttackEffectAttribute"), Bases<IAttribute>{});
  registry.Register<AttackStateAttribute>(CombatName("AttackStateAttribute"), Bases<IAttribute>{});
  registry.Register<ChargingEffectAttribute>(CombatName("ChargingEffectAttribute"), Bases<IAttribute>{});
  registry.Register<DashChargingAttribute>(CombatName("DashChargingAttribute"), Bases<IAttribute>{});
  registry.Register<DashAttribute>(CombatName("DashAttribute"), Bases<IAttribute>{});
  registry.Register<WaitingAttribute>(CombatName("WaitingAttribute"), Bases<IAttribute>{});
  registry.Register<StopAttackAttribute>(CombatName("StopAttackAttribute"), Bases<IAttribute>{});
  registry.Register<ReloadRequiredAttribute>(CombatName("ReloadRequiredAttribute"), Bases<IAttribute>{});
  registry.Register<TargetSelectedAttribute>(CombatName("TargetSelectedAttribute"), Bases<IAttribute>{});
  registry.Register<UseBuffEffect>(CombatName("UseBuffEffect"), Bases<IAttribute>{});
  registry.Register<ExtraDamageAttribute>(CombatName("ExtraDamageAttribute"), Bases<IAttribute>{});
  registry.Register<PushBackEffectAttribute>(CombatName("PushBackEffectAttribute"), Bases<IAttribute>{});
  registry.Register<ShieldAttackUnlockedAttribute>(CombatName("ShieldAttackUnlockedAttribute"), Bases<IAttribute>{});
  registry.Register<SkillAttribute>(CombatName("SkillAttribute"), Bases<IAttribute>{});
  registry.Register<LeftHandedDeviceAttribute>(CombatName("LeftHandedDeviceAttribute"),
                                               Bases<OneHandedDeviceAttribute>{});
  registry.Register<RightHandedDeviceAttribute>(CombatName("RightHandedDeviceAttribute"),
                                                Bases<OneHandedDeviceAttribute>{});

  registry.Register<MovementSpeedAttribute>(CombatName("MovementSpeedAttribute"), Bases<FloatAttribute>{});
  registry.Register<AttackDistanceAttribute>(CombatName("AttackDistanceAttribute"), Bases<FloatAttribute>{});
  registry.Register<AnimationDurationAttribute>(CombatName("AnimationDurationAttribute"), Bases<FloatAttribute>{});
  registry.Register<DashSpeedAttribute>(CombatName("DashSpeedAttribute"), Bases<FloatAttribute>{});
  registry.Register<RotationSpeedAttribute>(CombatName("RotationSpeedAttribute"), Bases<FloatAttribute>{});
  registry.Register<ProjectileMaxDistanceAttribute>(CombatName("ProjectileMaxDistanceAttribute"),
                                                    Bases<FloatAttribute>{});
  registry.Register<AggroRadiusAttribute>(CombatName("AggroRadiusAttribute"), Bases<FloatAttribute>{});
  registry.Register<AggroDurationAttribute>(CombatName("AggroDurationAttribute"), Bases<FloatAttribute>{});
  registry.Register<AggroCooldownAttribute>(CombatName("AggroCooldownAttribute"), Bases<FloatAttribute>{});
  registry.Register<DelayBeforeFindTargetAttribute>(CombatName("DelayBeforeFindTargetAttribute"),
                                                    Bases<FloatAttribute>{});
  registry.Register<RicochetDistanceAttribute>(CombatName("RicochetDistanceAttribute"), Bases<FloatAttribute>{});
  registry.Register<RicochetDamageMultiplierAttribute>(CombatName("RicochetDamageMultiplierAttribute"),
                                                       Bases<FloatAttribute>{});
  registry.Register<DashesLeftAttribute>(CombatName("DashesLeftAttribute"), Bases<IntAttribute>{});
  registry.Register<ExperienceAttribute>(CombatName("ExperienceAttribute"), Bases<IntAttribute>{});
  registry.Register<ExtraDamageProjectileRateAttribute>(CombatName("ExtraDamageProjectileRateAttribute"),
                                                        Bases<IntAttribute>{});
  registry.Register<MaxAggroAmountAttribute>(CombatName("MaxAggroAmountAttribute"), Bases<IntAttribute>{});
  registry.Register<PenetrationAmountAttribute>(CombatName("PenetrationAmountAttribute"), Bases<IntAttribute>{});
  registry.Register<RicochetAmountAttribute>(CombatName("RicochetAmountAttribute"), Bases<IntAttribute>{});
  registry.Register<MovePositionAttribute>(CombatName("MovePositionAttribute"), Bases<Vector3Attribute>{});
  registry.Register<MoveDirectionAttribute>(CombatName("MoveDirectionAttribute"), Bases<Vector3Attribute>{});
  registry.Register<StartPositionAttribute>(CombatName("StartPositionAttribute"), Bases<Vector3Attribute>{});
  registry.Register<EndPositionAttribute>(CombatName("EndPositionAttribute"), Bases<Vector3Attribute>{});
  registry.Register<TargetPositionAttribute>(CombatName("TargetPositionAttribute"), Bases<Vector3Attribute>{});
  registry.Register<HitPositionAttribute>(CombatName("HitPositionAttribute"), Bases<Vector3Attribute>{});

  registry.Register<PushBackResistanceAttribute>(CombatName("PushBackResistanceAttribute"), Bases<IAttribute>{});
  registry.Register<MoveTargetPositionAttribute>(CombatName("MoveTargetPositionAttribute"), Bases<IAttribute>{});
  registry.Register<DashTargetPositionAttribute>(CombatName("DashTargetPositionAttribute"), Bases<IAttribute>{});
  registry.Register<DashZonePositionAttribute>(CombatName("DashZonePositionAttribute"), Bases<IAttribute>{});
  registry.Register<RotationOffsetAttribute>(CombatName("RotationOffsetAttribute"), Bases<IAttribute>{});
  registry.Register<DeviceAttribute>(CombatName("DeviceAttribute"), Bases<IAttribute>{});
  registry.Register<BarricadePathAttribute>(CombatName("BarricadePathAttribute"), Bases<IAttribute>{});
  registry.Register<PlayerTransformAttribute>(CombatName("PlayerTransformAttribute"), Bases<IAttribute>{});
  registry.Register<ColliderAttribute>(CombatName("ColliderAttribute"), Bases<IAttribute>{});
  registry.Register<RigidbodyAttribute>(CombatName("RigidbodyAttribute"), Bases<IAttribute>{});
  registry.Register<CombatTargetAttribute>(CombatName("CombatTargetAttribute"), Bases<IAttribute>{});
  registry.Register<AttackerAttribute>(CombatName("AttackerAttribute"), Bases<IAttribute>{});
  registry.Register<OwnCombatTargetAttribute>(CombatName("OwnCombatTargetAttribute"), Bases<IAttribute>{});
  registry.Register<LastAttackAttribute>(CombatName("LastAttackAttribute"), Bases<IAttribute>{});
  registry.Register<AggroTargetEffectAttribute>(CombatName("AggroTargetEffectAttribute"), Bases<IAttribute>{});
  registry.Register<ImmuneAggroAttribute>(CombatName("ImmuneAggroAttribute"), Bases<IAttribute>{});
  registry.Register<ImmuneFootballAggroAttribute>(CombatName("ImmuneFootballAggroAttribute"), Bases<IAttribute>{});
  registry.Register<IgnoredByFootballSupportAttribute>(CombatName("IgnoredByFootballSupportAttribute"),
                                                       Bases<IAttribute>{});
  registry.Register<FlyingAttribute>(CombatName("FlyingAttribute"), Bases<IAttribute>{});
  registry.Register<MainDeviceAttribute>(CombatName("MainDeviceAttribute"), Bases<DeviceAttribute>{});
  registry.Register<SecondDeviceAttribute>(CombatName("SecondDeviceAttribute"), Bases<DeviceAttribute>{});
  registry.Register<SpawnPointAttribute>(CombatName("SpawnPointAttribute"), Bases<Fundamentals::TransformAttribute>{});
  registry.Register<BurgerAggroTargetEffectAttribute>(CombatName("BurgerAggroTargetEffectAttribute"),
                                                      Bases<AggroTargetEffectAttribute>{});
  registry.Register<FootballAggroTargetEffectAttribute>(CombatName("FootballAggroTargetEffectAttribute"),
                                                        Bases<AggroTargetEffectAttribute>{});

  registry.Register<Equipments::AttackDurationAttribute>(EquipmentsName("AttackDurationAttribute"),
                                                         Bases<FloatAttribute>{});
  registry.Register<Equipments::AttackRateAttribute>(EquipmentsName("AttackRateAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::DelayBetweenAttackAttribute>(EquipmentsName("DelayBetweenAttackAttribute"),
                                                             Bases<FloatAttribute>{});
  registry.Register<Equipments::ReloadTimeAttribute>(EquipmentsName("ReloadTimeAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::DoubleDamageChanceAttribute>(EquipmentsName("DoubleDamageChanceAttribute"),
                                                             Bases<FloatAttribute>{});
  registry.Register<Equipments::InstantKillChanceAttribute>(EquipmentsName("InstantKillChanceAttribute"),
                                                            Bases<FloatAttribute>{});
  registry.Register<Equipments::ExplosionDamagePercentAttribute>(EquipmentsName("ExplosionDamagePercentAttribute"),
                                                                 Bases<FloatAttribute>{});
  registry.Register<Equipments::ExplosionRadiusAttribute>(EquipmentsName("ExplosionRadiusAttribute"),
                                                          Bases<FloatAttribute>{});
  registry.Register<Equipments::ExplosionDelayAttribute>(EquipmentsName("ExplosionDelayAttribute"),
                                                         Bases<FloatAttribute>{});
  registry.Register<Equipments::DurationAttribute>(EquipmentsName("DurationAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::RadiusAttribute>(EquipmentsName("RadiusAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::TickRateAttribute>(EquipmentsName("TickRateAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::SpreadAttribute>(EquipmentsName("SpreadAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::HitDurationAttribute>(EquipmentsName("HitDurationAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::IncomingDamageMultiplierAttribute>(EquipmentsName("IncomingDamageMultiplierAttribute"),
                                                                   Bases<FloatAttribute>{});
  registry.Register<Equipments::ScaleMultiplierAttribute>(EquipmentsName("ScaleMultiplierAttribute"),
                                                          Bases<FloatAttribute>{});
  registry.Register<Equipments::OffsetAttribute>(EquipmentsName("OffsetAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::SkillDamageScaleMultiplierAttribute>(
      EquipmentsName("SkillDamageScaleMultiplierAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::SupportMetaScaleMultiplierAttribute>(
      EquipmentsName("SupportMetaScaleMultiplierAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::PlayerStatsModifierAttribute>(EquipmentsName("PlayerStatsModifierAttribute"),
                                                              Bases<FloatAttribute>{});
  registry.Register<Equipments::CritChanceAttribute>(EquipmentsName("CritChanceAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::PlayerStatsAttribute>(EquipmentsName("PlayerStatsAttribute"), Bases<FloatAttribute>{});
  registry.Register<Equipments::HealthAttribute>(EquipmentsName("HealthAttribute"),
                                                 Bases<Equipments::PlayerStatsAttribute>{});
  registry.Register<Equipments::DamagePerSecondAttribute>(EquipmentsName("DamagePerSecondAttribute"),
                                                          Bases<Equipments::PlayerStatsAttribute>{});
  registry.Register<Equipments::DPSModifierAttribute>(EquipmentsName("DPSModifierAttribute"),
                                                      Bases<Equipments::PlayerStatsAttribute>{});
  registry.Register<Equipments::DamageAttribute>(
      EquipmentsName("DamageAttribute"),
      Bases<Characteristics::FloatCharacteristicAttribute, Characteristics::IMainCharacteristic>{});
  registry.Register<Equipments::ProjectilesPerShotAttribute>(EquipmentsName("ProjectilesPerShotAttribute"),
                                                             Bases<IntAttribute>{});
  registry.Register<Equipments::CritMultiplierAttribute>(EquipmentsName("CritMultiplierAttribute"),
                                                         Bases<IntAttribute>{});
  registry.Register<Equipments::MagazineCapacityAttribute>(EquipmentsName("MagazineCapacityAttribute"),
                                                           Bases<IntAttribute>{});
  registry.Register<Equipments::ExplodeOnDeathAttribute>(EquipmentsName("ExplodeOnDeathAttribute"),
                                                         Bases<IAttribute>{});
  registry.Register<Equipments::ExplodeOnHitAttribute>(EquipmentsName("ExplodeOnHitAttribute"), Bases<IAttribute>{});
  registry.Register<Equipments::InstantKillAttribute>(EquipmentsName("InstantKillAttribute"), Bases<IAttribute>{});
  registry.Register<Equipments::ImmuneInstantKillAttribute>(EquipmentsName("ImmuneInstantKillAttribute"),
                                                            Bases<IAttribute>{});
  registry.Register<Equipments::ShotgunEffectAttribute>(EquipmentsName("ShotgunEffectAttribute"), Bases<IAttribute>{});
  registry.Register<Equipments::CriticalEffectAttribute>(EquipmentsName("CriticalEffectAttribute"),
                                                         Bases<IAttribute>{});
  registry.Register<Equipments::ExplosionEffectAttribute>(EquipmentsName("ExplosionEffectAttribute"),
                                                          Bases<IAttribute>{});
  registry.Register<Equipments::TargetReachedAttribute>(EquipmentsName("TargetReachedAttribute"), Bases<IAttribute>{});
  registry.Register<Equipments::OffsetVectorAttribute>(EquipmentsName("OffsetVectorAttribute"), Bases<IAttribute>{});
  registry.Register<Equipments::OriginalScaleAttribute>(EquipmentsName("OriginalScaleAttribute"), Bases<IAttribute>{});
  registry.Register<Equipments::HitOffsetVectorAttribute>(EquipmentsName("HitOffsetVectorAttribute"),
                                                          Bases<Equipments::OffsetVectorAttribute>{});

  Engine::RegisterTypes<ProjectileContractAttribute>(registry);
  RegisterDeviceTypes(registry);
}

}  // namespace Implementations::Combat
