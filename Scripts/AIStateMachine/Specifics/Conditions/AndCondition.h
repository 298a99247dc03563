#pragma once

#include "AIStateMachine/Specifics/Conditions/ConditionList.h"

namespace Implementations::AI {

/// Holds when every child holds, tested in list order up to the first that fails; an empty list holds.
class AndCondition final : public ConditionList {
 public:
  AndCondition() = default;
  explicit AndCondition(std::vector<std::shared_ptr<IStateCondition>> conditions)
      : ConditionList(std::move(conditions)) {}

  bool Check() override;
};

}  // namespace Implementations::AI
