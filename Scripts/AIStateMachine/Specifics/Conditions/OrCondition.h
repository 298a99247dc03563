#pragma once

#include <string_view>

#include "AIStateMachine/Specifics/Conditions/ConditionList.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::AI {

/// Holds when any child holds, tested in list order up to the first that holds; an empty list does not.
class OrCondition final : public ConditionList {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.OrCondition, Game";
  using RegisteredBases = Engine::BasesOf<OrCondition, Engine::ISerializable, IStateCondition>;

  OrCondition() = default;
  explicit OrCondition(std::vector<std::shared_ptr<IStateCondition>> conditions)
      : ConditionList(std::move(conditions)) {}

  bool Check() override;
};

}  // namespace Implementations::AI
