#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"

namespace Implementations::Combat {
class MoveTargetPositionAttribute;
}

namespace Implementations::Fundamentals {
class IAttributable;
}

namespace Implementations::AI {

/// Holds while the unit's `VariablesTag` `MoveTargetPositionAttribute` has a position.
/// The attribute is fetched once here: building the condition on a unit without a
/// `VariablesTag` `MoveTargetPositionAttribute` throws `std::invalid_argument`.
class MoveTargetExistCondition final : public IStateCondition {
 public:
  explicit MoveTargetExistCondition(const Fundamentals::IAttributable& container);

  bool Check() override;

 private:
  std::shared_ptr<Combat::MoveTargetPositionAttribute> _moveTargetPositionAttribute;
};

}  // namespace Implementations::AI
