#pragma once

#include <functional>

#include "AIStateMachine/Basics/IStateCondition.h"

namespace Implementations::AI {

/// Holds when its function returns true; controllers use it for tests on
/// attributes and devices.
class PredicateCondition final : public IStateCondition {
 public:
  explicit PredicateCondition(std::function<bool()> predicate);

  bool Check() override { return _predicate(); }

 private:
  std::function<bool()> _predicate;
};

}  // namespace Implementations::AI
