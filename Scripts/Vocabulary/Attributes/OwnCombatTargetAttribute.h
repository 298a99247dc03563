#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// Under `ParametersTag` of units: the unit's own combat-target component, through
/// which others aim at it and name it as the attacker. Every set raises both
/// events. No saved member.
class OwnCombatTargetAttribute
    : public GameplayVariable<OwnCombatTargetAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.OwnCombatTargetAttribute, Game";

  OwnCombatTargetAttribute() = default;
  /// Holds the component at once, without events.
  explicit OwnCombatTargetAttribute(Engine::ComponentHandle<Engine::Component> target) { _value = target; }

  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Combat
