#pragma once

#include <string_view>

#include "Characteristics/Basics/IMainCharacteristic.h"
#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"
#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Equipments {

/// Number characteristics of weapons, garments, turrets, units and projectiles, mostly under
/// `CharacteristicsTag`. They compare by their own class and copy with value, minimum and
/// maximum.

/// Seconds an attack lasts (melee devices, fire-gun turrets).
class AttackDurationAttribute : public Fundamentals::Cloneable<AttackDurationAttribute, Fundamentals::FloatAttribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.AttackDurationAttribute, Game";
};

/// Firing period in seconds of devices and turrets.
class AttackRateAttribute : public Fundamentals::Cloneable<AttackRateAttribute, Fundamentals::FloatAttribute,
                                                           Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.AttackRateAttribute, Game";
};

/// Seconds between the projectiles of one volley.
class DelayBetweenAttackAttribute
    : public Fundamentals::Cloneable<DelayBetweenAttackAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.DelayBetweenAttackAttribute, Game";
};

/// Seconds a reload lasts.
class ReloadTimeAttribute : public Fundamentals::Cloneable<ReloadTimeAttribute, Fundamentals::FloatAttribute,
                                                           Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ReloadTimeAttribute, Game";
};

/// Chance in percent that a hit deals double damage.
class DoubleDamageChanceAttribute
    : public Fundamentals::Cloneable<DoubleDamageChanceAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.DoubleDamageChanceAttribute, Game";
};

/// Chance in percent that a hit kills outright.
class InstantKillChanceAttribute
    : public Fundamentals::Cloneable<InstantKillChanceAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.InstantKillChanceAttribute, Game";
};

/// The part in percent of a hit's damage that an explosion deals.
class ExplosionDamagePercentAttribute
    : public Fundamentals::Cloneable<ExplosionDamagePercentAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ExplosionDamagePercentAttribute, Game";
};

/// Radius of explosions in world units.
class ExplosionRadiusAttribute : public Fundamentals::Cloneable<ExplosionRadiusAttribute, Fundamentals::FloatAttribute,
                                                                Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ExplosionRadiusAttribute, Game";
};

/// Seconds between the landing of a projectile and its explosion.
class ExplosionDelayAttribute : public Fundamentals::Cloneable<ExplosionDelayAttribute, Fundamentals::FloatAttribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ExplosionDelayAttribute, Game";
};

/// Seconds a fire burns (molotov turrets and their projectiles).
class DurationAttribute : public Fundamentals::Cloneable<DurationAttribute, Fundamentals::FloatAttribute,
                                                         Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.DurationAttribute, Game";
};

/// Radius of a fire in world units.
class RadiusAttribute
    : public Fundamentals::Cloneable<RadiusAttribute, Fundamentals::FloatAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.RadiusAttribute, Game";
};

/// Seconds between two burn damage ticks.
class TickRateAttribute : public Fundamentals::Cloneable<TickRateAttribute, Fundamentals::FloatAttribute,
                                                         Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.TickRateAttribute, Game";
};

/// World units by which a shotgun projectile's aim point may move on each axis, either way.
class SpreadAttribute
    : public Fundamentals::Cloneable<SpreadAttribute, Fundamentals::FloatAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.SpreadAttribute, Game";
};

/// Seconds a push-back lasts.
class HitDurationAttribute : public Fundamentals::Cloneable<HitDurationAttribute, Fundamentals::FloatAttribute,
                                                            Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.HitDurationAttribute, Game";
};

/// Factor of every damage a unit receives; a unit without it takes damage x 1.
class IncomingDamageMultiplierAttribute
    : public Fundamentals::Cloneable<IncomingDamageMultiplierAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.IncomingDamageMultiplierAttribute, Game";
};

/// Size factor of projectiles, their cast boxes and effects, and of turret projectiles.
class ScaleMultiplierAttribute : public Fundamentals::Cloneable<ScaleMultiplierAttribute, Fundamentals::FloatAttribute,
                                                                Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ScaleMultiplierAttribute, Game";
};

/// Current swing angle in degrees of a fire-gun turret, under `VariablesTag`.
class OffsetAttribute
    : public Fundamentals::Cloneable<OffsetAttribute, Fundamentals::FloatAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.OffsetAttribute, Game";
};

/// The player's skill scale on skill units and devices, under `VariablesTag`.
class SkillDamageScaleMultiplierAttribute
    : public Fundamentals::Cloneable<SkillDamageScaleMultiplierAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.SkillDamageScaleMultiplierAttribute, Game";
};

/// A support's upgrade stat modifier, under `VariablesTag`.
class SupportMetaScaleMultiplierAttribute
    : public Fundamentals::Cloneable<SupportMetaScaleMultiplierAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.SupportMetaScaleMultiplierAttribute, Game";
};

/// Under `StaticsTag` of upgrade data: the fraction of the base stat each upgrade level above
/// the first adds.
class PlayerStatsModifierAttribute
    : public Fundamentals::Cloneable<PlayerStatsModifierAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.PlayerStatsModifierAttribute, Game";
};

/// Carried by weapon data.
class CritChanceAttribute : public Fundamentals::Cloneable<CritChanceAttribute, Fundamentals::FloatAttribute,
                                                           Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.CritChanceAttribute, Game";
};

/// Base of the stats that are an item's main value; a lookup of it returns an item's first stat
/// of the family.
class PlayerStatsAttribute : public Fundamentals::Cloneable<PlayerStatsAttribute, Fundamentals::FloatAttribute,
                                                            Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.PlayerStatsAttribute, Game";
};

/// Current health of a unit, the maximum being full health; on garment data, the health it
/// adds.
class HealthAttribute
    : public Fundamentals::Cloneable<HealthAttribute, PlayerStatsAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.HealthAttribute, Game";
};

/// A weapon's damage per second as shown.
class DamagePerSecondAttribute
    : public Fundamentals::Cloneable<DamagePerSecondAttribute, PlayerStatsAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.DamagePerSecondAttribute, Game";
};

/// Carried by data.
class DPSModifierAttribute
    : public Fundamentals::Cloneable<DPSModifierAttribute, PlayerStatsAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.DPSModifierAttribute, Game";
};

/// The damage of one hit: under `CharacteristicsTag` of devices, turrets, projectiles and
/// units, and under `DynamicsTag` of an attack record.
class DamageAttribute : public Fundamentals::Cloneable<DamageAttribute, Characteristics::FloatCharacteristicAttribute,
                                                       Fundamentals::ClassEquality::Own>,
                        public Characteristics::IMainCharacteristic {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.DamageAttribute, Game";
  using RegisteredBases = Engine::BasesOf<DamageAttribute, Characteristics::FloatCharacteristicAttribute,
                                          Characteristics::IMainCharacteristic>;
};

/// Projectiles per shot of the rapid-fire device and shotgun turrets.
class ProjectilesPerShotAttribute
    : public Fundamentals::Cloneable<ProjectilesPerShotAttribute, Fundamentals::IntAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ProjectilesPerShotAttribute, Game";
};

/// Carried by weapon data.
class CritMultiplierAttribute : public Fundamentals::Cloneable<CritMultiplierAttribute, Fundamentals::IntAttribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.CritMultiplierAttribute, Game";
};

/// Carried by weapon data.
class MagazineCapacityAttribute : public Fundamentals::Cloneable<MagazineCapacityAttribute, Fundamentals::IntAttribute,
                                                                 Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.MagazineCapacityAttribute, Game";
};

}  // namespace Implementations::Equipments
