#pragma once

namespace Implementations::Combat {

/// What a hit's receiver knows about the hit and its target, as plain values.
struct DamageInputs {
  float hitDamage = 0.0f;           // the hit's `DamageAttribute`, 0 when it carries none
  float incomingMultiplier = 1.0f;  // the target's `IncomingDamageMultiplierAttribute`, 1 when it has none
  float health = 0.0f;              // the target's health before the hit, 0 when it has none
  bool immortal = false;            // the target holds `ImmortalEffectAttribute` under `EffectsTag`
  bool instantKill = false;         // the hit holds `InstantKillAttribute` under `EffectsTag`
  bool immuneInstantKill = false;   // the target holds `ImmuneInstantKillAttribute` under `EffectsTag`
};

/// The damage a receiver applies: 0 to an immortal target; otherwise the hit times the
/// target's incoming multiplier, or the target's health plus 1 for an instant kill the target
/// is not immune to. The receiver lowers health by this amount (unless immortal) and writes it
/// back into the hit.
float ReceivedDamage(const DamageInputs& inputs);

/// The share of an explosion's damage: `damage` times `percent` / 100, rounded to the nearest
/// integer in the current rounding mode (halves go to the even integer by default).
float ExplosionDamage(float damage, float percent);

}  // namespace Implementations::Combat
