#pragma once

#include "AIStateMachine/Specifics/Conditions/ConditionList.h"

namespace Implementations::AI {

/// Holds when any child holds, tested in list order up to the first that holds; an empty list does not.
class OrCondition final : public ConditionList {
 public:
  OrCondition() = default;
  explicit OrCondition(std::vector<std::shared_ptr<IStateCondition>> conditions)
      : ConditionList(std::move(conditions)) {}

  bool Check() override;
};

}  // namespace Implementations::AI
