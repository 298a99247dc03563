#pragma once

#include <string_view>

#include "Fundamentals/Basics/AttributableContainer.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// One hit, as the thing that hits builds it and the thing that is hit takes it: a plain
/// attribute record. Under `DynamicsTag` the damage (`Equipments::DamageAttribute`, which the
/// receiver overwrites with the damage it applied), the attacker, the aimed-at target and the
/// damage-source label; under `EffectsTag` the instant-kill, shotgun and explosion markers;
/// under `VariablesTag` the move direction and hit position; under `StatusesTag` the statuses
/// the hit imposes. Lives in memory only.
class AttackData : public Engine::Registered<AttackData, Fundamentals::AttributableContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AttackData, Game";

  AttackData() = default;
};

}  // namespace Implementations::Combat
