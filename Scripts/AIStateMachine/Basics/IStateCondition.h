#pragma once

namespace Implementations::AI {

/// A small predicate that guards a transition.
class IStateCondition {
 public:
  virtual ~IStateCondition() = default;
  virtual bool Check() = 0;
};

}  // namespace Implementations::AI
