#pragma once

#include <string_view>

#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// Aggro immunities and target-choice markers.

/// Under `EffectsTag` of enemies: neither aggro kind selects this enemy.
class ImmuneAggroAttribute : public GameplayMarker<ImmuneAggroAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ImmuneAggroAttribute, Game";
};

/// Under `EffectsTag` of enemies: the football support does not taunt this enemy.
class ImmuneFootballAggroAttribute
    : public GameplayMarker<ImmuneFootballAggroAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ImmuneFootballAggroAttribute, Game";
};

/// Under `EffectsTag` of enemies (data only): the football support's zone target controller
/// never picks it.
class IgnoredByFootballSupportAttribute : public GameplayMarker<IgnoredByFootballSupportAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.IgnoredByFootballSupportAttribute, Game";
};

/// Under `CharacteristicsTag` of enemies (data only): target choices of skills that hit the
/// ground skip it.
class FlyingAttribute : public GameplayMarker<FlyingAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.FlyingAttribute, Game";
};

}  // namespace Implementations::Combat
