#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// Whom an affected enemy must attack, and for how long.
struct AggroTarget {
  Engine::ComponentHandle<Engine::Component> source;  ///< the lure's or taunter's combat target
  float durationSeconds = 0.0f;                       ///< negative: until the effect is removed
};

/// Under `EffectsTag` of enemies: the base of the lure and taunt effects. A presence
/// test of this class answers for either kind. Abstract: it has no copy of its own.
/// Compares by its own class; no saved member.
class AggroTargetEffectAttribute
    : public GameplayVariable<AggroTargetEffectAttribute, AggroTarget, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AggroTargetEffectAttribute, Game";

  void Serialize(Engine::JsonArchive&) override {}

 protected:
  AggroTargetEffectAttribute() = default;
};

/// The enemy is lured to the burger skill object.
class BurgerAggroTargetEffectAttribute
    : public Fundamentals::Cloneable<BurgerAggroTargetEffectAttribute, AggroTargetEffectAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.BurgerAggroTargetEffectAttribute, Game";
};

/// The enemy is taunted by the football support.
class FootballAggroTargetEffectAttribute
    : public Fundamentals::Cloneable<FootballAggroTargetEffectAttribute, AggroTargetEffectAttribute,
                                     Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.FootballAggroTargetEffectAttribute, Game";
};

}  // namespace Implementations::Combat
