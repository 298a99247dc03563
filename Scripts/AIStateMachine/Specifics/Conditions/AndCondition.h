#pragma once

#include <string_view>

#include "AIStateMachine/Specifics/Conditions/ConditionList.h"
#include "Engine/Core/BasesOf.h"

namespace Implementations::AI {

/// Holds when every child holds, tested in list order up to the first that fails; an empty list holds.
class AndCondition final : public ConditionList {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.AndCondition, Game";
  using RegisteredBases = Engine::BasesOf<AndCondition, Engine::ISerializable, IStateCondition>;

  AndCondition() = default;
  explicit AndCondition(std::vector<std::shared_ptr<IStateCondition>> conditions)
      : ConditionList(std::move(conditions)) {}

  bool Check() override;
};

}  // namespace Implementations::AI
