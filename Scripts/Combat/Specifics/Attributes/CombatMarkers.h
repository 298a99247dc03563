#pragma once

#include "Combat/Basics/AttributeKinds.h"

namespace Implementations::Combat {

/// Aggro immunities and target-choice markers.

/// Under `EffectsTag` of enemies: neither aggro kind selects this enemy.
class ImmuneAggroAttribute : public GameplayMarker<ImmuneAggroAttribute, Fundamentals::ClassEquality::Own> {};

/// Under `EffectsTag` of enemies: the football support does not taunt this enemy.
class ImmuneFootballAggroAttribute
    : public GameplayMarker<ImmuneFootballAggroAttribute, Fundamentals::ClassEquality::Own> {};

/// Under `EffectsTag` of enemies (data only): the football support's zone target controller
/// never picks it.
class IgnoredByFootballSupportAttribute : public GameplayMarker<IgnoredByFootballSupportAttribute> {};

/// Under `CharacteristicsTag` of enemies (data only): target choices of skills that hit the
/// ground skip it.
class FlyingAttribute : public GameplayMarker<FlyingAttribute> {};

}  // namespace Implementations::Combat
