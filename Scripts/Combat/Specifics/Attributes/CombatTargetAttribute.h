#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/AbstractAttributeVariable.h"

namespace Implementations::Combat {

/// A unit's current combat target under `VariablesTag`: the target's component, or
/// an empty handle for none (a destroyed target reads as none). Every assignment
/// is announced. It refers to a scene object, so it has no saved member.
class CombatTargetAttribute
    : public Fundamentals::AbstractAttributeVariable<CombatTargetAttribute, Engine::ComponentHandle<Engine::Component>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.CombatTargetAttribute, Game";

  /// True when a target is set and still exists.
  bool HasTarget() const { return Value().IsValid(); }

  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Combat
