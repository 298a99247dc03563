#pragma once

#include "Combat/Basics/AttributeKinds.h"

namespace Implementations::Equipments {

/// Effect flags of equipment and hits, on the marker base.

/// Under `EffectsTag` of devices and projectiles: the owner explodes when it dies.
class ExplodeOnDeathAttribute : public Combat::GameplayMarker<ExplodeOnDeathAttribute> {};

/// Under `EffectsTag` of devices and projectiles: the owner explodes on its first hit.
class ExplodeOnHitAttribute : public Combat::GameplayMarker<ExplodeOnHitAttribute> {};

/// Under `EffectsTag` of an attack record: the hit deals the target's health + 1.
class InstantKillAttribute : public Combat::GameplayMarker<InstantKillAttribute> {};

/// Under `EffectsTag` of units: instant-kill hits deal their normal damage.
class ImmuneInstantKillAttribute : public Combat::GameplayMarker<ImmuneInstantKillAttribute> {};

/// Under `EffectsTag` of shotgun-turret projectiles and their attack records.
class ShotgunEffectAttribute : public Combat::GameplayMarker<ShotgunEffectAttribute> {};

/// Carried by data.
class CriticalEffectAttribute : public Combat::GameplayMarker<CriticalEffectAttribute> {};

}  // namespace Implementations::Equipments
