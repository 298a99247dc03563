#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Equipments {

/// Vector characteristics on the generic variable base: every set raises both events; saved as
/// "_value".

/// Under `EffectsTag`: the explosion centre (world); adding it makes the owner explode, and a
/// damage source carrying it is an explosion.
class ExplosionEffectAttribute : public Combat::GameplayVariable<ExplosionEffectAttribute, glm::vec3> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.ExplosionEffectAttribute, Game";
};

/// Under `EffectsTag` of projectiles: where the mover reached its end point (world).
class TargetReachedAttribute : public Combat::GameplayVariable<TargetReachedAttribute, glm::vec3> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.TargetReachedAttribute, Game";
};

/// Under `CharacteristicsTag` of mine, molotov and piano turrets: the projectile's start offset
/// from the aim point, in world units.
class OffsetVectorAttribute : public Combat::GameplayVariable<OffsetVectorAttribute, glm::vec3> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.OffsetVectorAttribute, Game";
};

/// Under `CharacteristicsTag` of push projectiles: the push-back displacement; a pushed target
/// moves along the world z axis by its z component.
class HitOffsetVectorAttribute : public Fundamentals::Cloneable<HitOffsetVectorAttribute, OffsetVectorAttribute,
                                                                Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.HitOffsetVectorAttribute, Game";
};

/// Under `CharacteristicsTag` of barbell and megaphone turrets: the base scale of their
/// projectiles.
class OriginalScaleAttribute : public Combat::GameplayVariable<OriginalScaleAttribute, glm::vec3> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Equipments.OriginalScaleAttribute, Game";
};

}  // namespace Implementations::Equipments
