#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"

namespace Implementations::Combat {
class CombatTargetAttribute;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Holds while the unit's `VariablesTag` `CombatTargetAttribute` holds a combat target
/// whose transform still exists.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `CombatTargetAttribute` throws `std::invalid_argument`.
class TargetExistCondition final : public IStateCondition {
 public:
  explicit TargetExistCondition(const Fundamentals::IAttributable& container);

  bool Check() override;

 private:
  std::shared_ptr<Combat::CombatTargetAttribute> _combatTargetAttribute;
};

}  // namespace Implementations::AI
