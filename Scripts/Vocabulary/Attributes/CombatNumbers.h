#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"

namespace Implementations::Combat {

/// Aggro limits, target finding, penetration and ricochet; they compare by their own class and
/// copy with value, minimum and maximum.

/// Radius in world units under `CharacteristicsTag` within which enemies are lured or taunted.
class AggroRadiusAttribute : public Fundamentals::Cloneable<AggroRadiusAttribute, Fundamentals::FloatAttribute,
                                                            Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AggroRadiusAttribute, Game";
};

/// Seconds one lure or taunt lasts, under `CharacteristicsTag`.
class AggroDurationAttribute : public Fundamentals::Cloneable<AggroDurationAttribute, Fundamentals::FloatAttribute,
                                                              Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AggroDurationAttribute, Game";
};

/// Seconds a freed taunt slot of the football support waits before it takes a new enemy, under
/// `CharacteristicsTag`.
class AggroCooldownAttribute : public Fundamentals::Cloneable<AggroCooldownAttribute, Fundamentals::FloatAttribute,
                                                              Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AggroCooldownAttribute, Game";
};

/// How many enemies may be lured or taunted at once, under `CharacteristicsTag`.
class MaxAggroAmountAttribute : public Fundamentals::Cloneable<MaxAggroAmountAttribute, Fundamentals::IntAttribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MaxAggroAmountAttribute, Game";
};

/// Seconds a combat target controller waits after its target died before it looks for a new
/// one, under `ParametersTag`.
class DelayBeforeFindTargetAttribute
    : public Fundamentals::Cloneable<DelayBeforeFindTargetAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DelayBeforeFindTargetAttribute, Game";
};

/// How many more targets a projectile passes through (`CharacteristicsTag` of devices,
/// `VariablesTag` of projectiles).
class PenetrationAmountAttribute
    : public Fundamentals::Cloneable<PenetrationAmountAttribute, Fundamentals::IntAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.PenetrationAmountAttribute, Game";
};

/// How many more times a projectile or laser jumps to a further target (`CharacteristicsTag` of
/// devices and laser turrets, `VariablesTag` of projectiles).
class RicochetAmountAttribute : public Fundamentals::Cloneable<RicochetAmountAttribute, Fundamentals::IntAttribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RicochetAmountAttribute, Game";
};

/// The farthest distance in world units of the next ricochet target.
class RicochetDistanceAttribute
    : public Fundamentals::Cloneable<RicochetDistanceAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RicochetDistanceAttribute, Game";
};

/// Damage factor of each ricochet hit of a laser turret, under `CharacteristicsTag`.
class RicochetDamageMultiplierAttribute
    : public Fundamentals::Cloneable<RicochetDamageMultiplierAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RicochetDamageMultiplierAttribute, Game";
};

}  // namespace Implementations::Combat
