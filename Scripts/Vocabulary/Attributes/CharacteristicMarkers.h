#pragma once

#include <string_view>

#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Equipments {

/// Effect flags of equipment and hits, on the marker base.

/// Under `EffectsTag` of devices and projectiles: the owner explodes when it dies.
class ExplodeOnDeathAttribute : public Combat::GameplayMarker<ExplodeOnDeathAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ExplodeOnDeathAttribute, Game";
};

/// Under `EffectsTag` of devices and projectiles: the owner explodes on its first hit.
class ExplodeOnHitAttribute : public Combat::GameplayMarker<ExplodeOnHitAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ExplodeOnHitAttribute, Game";
};

/// Under `EffectsTag` of an attack record: the hit deals the target's health + 1.
class InstantKillAttribute : public Combat::GameplayMarker<InstantKillAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.InstantKillAttribute, Game";
};

/// Under `EffectsTag` of units: instant-kill hits deal their normal damage.
class ImmuneInstantKillAttribute : public Combat::GameplayMarker<ImmuneInstantKillAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ImmuneInstantKillAttribute, Game";
};

/// Under `EffectsTag` of shotgun-turret projectiles and their attack records.
class ShotgunEffectAttribute : public Combat::GameplayMarker<ShotgunEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ShotgunEffectAttribute, Game";
};

/// Carried by data.
class CriticalEffectAttribute : public Combat::GameplayMarker<CriticalEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.CriticalEffectAttribute, Game";
};

}  // namespace Implementations::Equipments
