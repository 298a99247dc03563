#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Implementations::Combat {

/// The current combat target under `VariablesTag` of units, turrets, supports and
/// projectiles (under `DynamicsTag` of an attack record: the target of the hit):
/// the target's component, or an empty handle for none (a destroyed target reads
/// as none). Every set, also of the target already held, raises `OnChanged` then
/// `OnValueChanged`. It refers to a scene object, so it has no saved member.
class CombatTargetAttribute
    : public GameplayVariable<CombatTargetAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.CombatTargetAttribute, Game";

  CombatTargetAttribute() = default;
  /// Holds the target at once, without events.
  explicit CombatTargetAttribute(Engine::ComponentHandle<Engine::Component> target) { _value = target; }

  /// True when a target is set and still exists.
  bool HasTarget() const { return Value().IsValid(); }

  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Combat
