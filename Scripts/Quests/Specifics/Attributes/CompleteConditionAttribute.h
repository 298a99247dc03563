#pragma once

#include <memory>
#include <string_view>

#include "Quests/Specifics/Attributes/ConditionAttribute.h"

namespace Implementations::Quests {

/// One of a quest's completion conditions. Its copy holds a copy of the condition.
class CompleteConditionAttribute
    : public Fundamentals::Cloneable<CompleteConditionAttribute, ConditionAttribute, Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Quests.CompleteConditionAttribute, Game";

  CompleteConditionAttribute() = default;
  explicit CompleteConditionAttribute(std::shared_ptr<Conditions::Condition> condition) { SetValue(std::move(condition)); }

  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override {
    return std::make_shared<CompleteConditionAttribute>(Value() ? Value()->CopyInstance() : nullptr);
  }
};

}  // namespace Implementations::Quests
