#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"
#include "Fundamentals/Basics/Cloneable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"

// The status markers and the status parameters. None has members of its own,
// so they share this catalogue header.

namespace Implementations::Status {

/// Common base of the status markers. A hit that carries one under `EffectsTag`
/// is status damage, shown without blood.
class StatusEffectAttribute : public Fundamentals::AbstractAttribute<StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StatusEffectAttribute, Game";
};

/// The unit burns (shown by the burn particles).
class BurnAttribute : public Fundamentals::Cloneable<BurnAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnAttribute, Game";
};

/// A burn from the fire gun; drives its damage over time.
class FireGunBurnAttribute : public Fundamentals::Cloneable<FireGunBurnAttribute, BurnAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.FireGunBurnAttribute, Game";
};

/// A burn from the molotov; drives its damage over time.
class MolotovBurnAttribute : public Fundamentals::Cloneable<MolotovBurnAttribute, BurnAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.MolotovBurnAttribute, Game";
};

/// On a unit: it is poisoned (damage over time and glow). On a projectile: a toxic trail.
class ToxinAttribute : public Fundamentals::Cloneable<ToxinAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinAttribute, Game";
};

/// The unit is slowed (shown by particles).
class SlowEffectAttribute : public Fundamentals::Cloneable<SlowEffectAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.SlowEffectAttribute, Game";
};

/// The unit is stunned (shown by a particle).
class StunAttribute : public Fundamentals::Cloneable<StunAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StunAttribute, Game";
};

/// The unit is cheered (shown by a particle).
class CheerBuffAttribute : public Fundamentals::Cloneable<CheerBuffAttribute, StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerBuffAttribute, Game";
};

/// Damage of one burn tick.
class BurnDamageAttribute : public Fundamentals::Cloneable<BurnDamageAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnDamageAttribute, Game";
};

/// Seconds between burn ticks.
class BurnTickRateAttribute : public Fundamentals::Cloneable<BurnTickRateAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnTickRateAttribute, Game";
};

/// Seconds a burn lasts.
class BurnDurationAttribute : public Fundamentals::Cloneable<BurnDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.BurnDurationAttribute, Game";
};

/// Damage of one toxin tick.
class ToxinDamageAttribute : public Fundamentals::Cloneable<ToxinDamageAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinDamageAttribute, Game";
};

/// Seconds between toxin ticks.
class ToxinTickRateAttribute : public Fundamentals::Cloneable<ToxinTickRateAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinTickRateAttribute, Game";
};

/// Seconds a toxin lasts.
class ToxinDurationAttribute : public Fundamentals::Cloneable<ToxinDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinDurationAttribute, Game";
};

/// Radius of the toxin death explosion.
class ToxinExplosionRadiusAttribute
    : public Fundamentals::Cloneable<ToxinExplosionRadiusAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.ToxinExplosionRadiusAttribute, Game";
};

/// Seconds a cheer buff lasts.
class CheerBuffDurationAttribute
    : public Fundamentals::Cloneable<CheerBuffDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerBuffDurationAttribute, Game";
};

/// Seconds a stun lasts.
class StunDurationAttribute : public Fundamentals::Cloneable<StunDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StunDurationAttribute, Game";
};

/// Seconds the megaphone slow lasts.
class MegaphoneSlowDurationAttribute
    : public Fundamentals::Cloneable<MegaphoneSlowDurationAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.MegaphoneSlowDurationAttribute, Game";
};

/// Speed factor of the megaphone slow.
class MegaphoneSlowMultiplierAttribute
    : public Fundamentals::Cloneable<MegaphoneSlowMultiplierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.MegaphoneSlowMultiplierAttribute, Game";
};

/// Damage factor of the cheer buff.
class CheerDamageMultiplierAttribute
    : public Fundamentals::Cloneable<CheerDamageMultiplierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerDamageMultiplierAttribute, Game";
};

/// Attack-rate factor of the cheer buff.
class CheerAttackRateMultiplierAttribute
    : public Fundamentals::Cloneable<CheerAttackRateMultiplierAttribute, Fundamentals::FloatAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.CheerAttackRateMultiplierAttribute, Game";
};

}  // namespace Implementations::Status
