#pragma once

#include <string_view>

#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// Valueless effect markers of units, devices and projectiles. The direct ones compare by their
/// own class and hash their own name; those on the marker base hash "TAttribute" unless they
/// compare by their own class. `DeathAttribute` has its own header.

/// Request under `EffectsTag` of a unit: use its active device once; the use handler removes it
/// at once.
class UseEffectAttribute : public DirectMarker<UseEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UseEffectAttribute, Game";
};

/// Request under `EffectsTag` of a unit: refresh (reload) its active device; the refresh
/// handler removes it at once.
class RefreshEffectAttribute : public DirectMarker<RefreshEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RefreshEffectAttribute, Game";
};

/// Request under `EffectsTag` of a unit: call its device's alternative use once (added by data
/// only).
class AlternativeUseEffectAttribute : public DirectMarker<AlternativeUseEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AlternativeUseEffectAttribute, Game";
};

/// Under `EffectsTag` of a device, its owner or a turret: a shot is in progress; a device that
/// carries it refuses a new use.
class ShootEffectAttribute : public DirectMarker<ShootEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ShootEffectAttribute, Game";
};

/// Under `EffectsTag` of a device and its owner: a reload is in progress; a device that carries
/// it refuses a new use.
class ReloadEffectAttribute : public DirectMarker<ReloadEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ReloadEffectAttribute, Game";
};

/// Under `EffectsTag` of a walking unit: it is walking to a destination.
class MoveEffectAttribute : public DirectMarker<MoveEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MoveEffectAttribute, Game";
};

/// Under `EffectsTag` of a unit (data only): the weapon model is held at the aiming position
/// while present.
class AimEffectAttribute : public DirectMarker<AimEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AimEffectAttribute, Game";
};

/// Under `EffectsTag` of a unit (data only): the flashlight's light object is active while
/// present.
class ShineEffectAttribute : public DirectMarker<ShineEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ShineEffectAttribute, Game";
};

/// Under `EffectsTag` of a unit: it releases a toxin explosion when it dies, which marks every
/// unit it damages the same way.
class ToxinExplodeOnDeathAttribute : public DirectMarker<ToxinExplodeOnDeathAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ToxinExplodeOnDeathAttribute, Game";
};

/// Grip class carried by weapon data.
class TwoHandedDeviceAttribute : public DirectMarker<TwoHandedDeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.TwoHandedDeviceAttribute, Game";
};

/// Grip class of one-handed weapons carried by data; abstract, so it has no copy of its own.
class OneHandedDeviceAttribute : public DirectMarker<OneHandedDeviceAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.OneHandedDeviceAttribute, Game";

 protected:
  OneHandedDeviceAttribute() = default;
};

/// A one-handed grip class carried by weapon data.
class LeftHandedDeviceAttribute : public Fundamentals::Cloneable<LeftHandedDeviceAttribute, OneHandedDeviceAttribute,
                                                                 Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.LeftHandedDeviceAttribute, Game";
};

/// A one-handed grip class carried by weapon data.
class RightHandedDeviceAttribute : public Fundamentals::Cloneable<RightHandedDeviceAttribute, OneHandedDeviceAttribute,
                                                                  Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RightHandedDeviceAttribute, Game";
};

/// Under `EffectsTag` of a device and its owner, or an AI unit: an attack (a melee swing, a
/// charge, an AI attack) is running.
class AttackEffectAttribute : public GameplayMarker<AttackEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AttackEffectAttribute, Game";
};

/// Under `EffectsTag` of a unit (data only): hit impact uses the attack impact strength while
/// present.
class AttackStateAttribute : public GameplayMarker<AttackStateAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AttackStateAttribute, Game";
};

/// Under `EffectsTag` of a charging device and its owner: the device is charging its shot.
class ChargingEffectAttribute : public GameplayMarker<ChargingEffectAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ChargingEffectAttribute, Game";
};

/// Under `EffectsTag` of a dashing enemy: the wind-up of a dash is running.
class DashChargingAttribute : public GameplayMarker<DashChargingAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DashChargingAttribute, Game";
};

/// Under `EffectsTag` of a dashing enemy: a dash is running; the dash handler drives the unit
/// meanwhile.
class DashAttribute : public GameplayMarker<DashAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.DashAttribute, Game";
};

/// Under `EffectsTag` of an enemy: its waiting state is running.
class WaitingAttribute : public GameplayMarker<WaitingAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.WaitingAttribute, Game";
};

/// Request under `EffectsTag` of an enemy: abort the running attack.
class StopAttackAttribute : public GameplayMarker<StopAttackAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.StopAttackAttribute, Game";
};

/// Under `EffectsTag` of a device: it must be refreshed before its next use.
class ReloadRequiredAttribute : public GameplayMarker<ReloadRequiredAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ReloadRequiredAttribute, Game";
};

/// Under `EffectsTag` of the player unit and its device: the current target was chosen by a
/// tap.
class TargetSelectedAttribute : public GameplayMarker<TargetSelectedAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.TargetSelectedAttribute, Game";
};

/// Under `EffectsTag` of a buff device and its owner: a buff use is in progress.
class UseBuffEffect : public GameplayMarker<UseBuffEffect, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.UseBuffEffect, Game";
};

/// Under `EffectsTag` of a projectile: an extra-damage shot.
class ExtraDamageAttribute : public GameplayMarker<ExtraDamageAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ExtraDamageAttribute, Game";
};

/// Under `EffectsTag` of a device or projectile: hits of the projectile push their target back.
class PushBackEffectAttribute : public GameplayMarker<PushBackEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.PushBackEffectAttribute, Game";
};

/// Under `EffectsTag` of the football support (data only): its shield-attack transitions may be
/// taken.
class ShieldAttackUnlockedAttribute : public GameplayMarker<ShieldAttackUnlockedAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ShieldAttackUnlockedAttribute, Game";
};

/// Carried by data.
class SkillAttribute : public GameplayMarker<SkillAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SkillAttribute, Game";
};

}  // namespace Implementations::Combat
