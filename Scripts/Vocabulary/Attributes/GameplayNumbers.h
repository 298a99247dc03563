#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// Numbers of units, devices and projectiles; they compare by their own class and copy with
/// value, minimum and maximum. `MovementSpeedAttribute` has its own header.

/// Reach in world units under `CharacteristicsTag` of devices and turrets: the owner uses the
/// device when the target, less its radius, is at most this far.
class AttackDistanceAttribute : public Fundamentals::Cloneable<AttackDistanceAttribute, Fundamentals::FloatAttribute,
                                                               Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AttackDistanceAttribute, Game";
};

/// Seconds under `CharacteristicsTag`: the player delays turning to a new target by it; laser
/// turrets play their laser this long.
class AnimationDurationAttribute
    : public Fundamentals::Cloneable<AnimationDurationAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AnimationDurationAttribute, Game";
};

/// World units per second under `CharacteristicsTag` of dashing enemies: the movement speed a
/// dash switches to.
class DashSpeedAttribute : public Fundamentals::Cloneable<DashSpeedAttribute, Fundamentals::FloatAttribute,
                                                          Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DashSpeedAttribute, Game";
};

/// Turning rate under `CharacteristicsTag` of units: the facing moves towards its goal by value
/// x frame time each frame.
class RotationSpeedAttribute : public Fundamentals::Cloneable<RotationSpeedAttribute, Fundamentals::FloatAttribute,
                                                              Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RotationSpeedAttribute, Game";
};

/// Flight range in world units under `CharacteristicsTag` of devices and projectiles.
class ProjectileMaxDistanceAttribute
    : public Fundamentals::Cloneable<ProjectileMaxDistanceAttribute, Fundamentals::FloatAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ProjectileMaxDistanceAttribute, Game";
};

/// Dashes a dashing enemy may still make, under `VariablesTag`.
class DashesLeftAttribute : public Fundamentals::Cloneable<DashesLeftAttribute, Fundamentals::IntAttribute,
                                                           Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DashesLeftAttribute, Game";
};

/// Experience points the player gains when a unit of that kind is killed, under
/// `CharacteristicsTag` of unit data.
class ExperienceAttribute : public Fundamentals::Cloneable<ExperienceAttribute, Fundamentals::IntAttribute,
                                                           Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExperienceAttribute, Game";
};

/// Under `CharacteristicsTag` of the rapid-fire device: every so many projectiles is an extra-
/// damage shot; 0 or less: never.
class ExtraDamageProjectileRateAttribute
    : public Fundamentals::Cloneable<ExtraDamageProjectileRateAttribute, Fundamentals::IntAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExtraDamageProjectileRateAttribute, Game";
};

/// Under `CharacteristicsTag` of units: the part of a push-back the unit resists; a push moves
/// it by (1 - value) of its distance over (1 - value) of its time, 1 or more cancels it.
class PushBackResistanceAttribute : public GameplayVariable<PushBackResistanceAttribute, float> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.PushBackResistanceAttribute, Game";
};

}  // namespace Implementations::Combat
