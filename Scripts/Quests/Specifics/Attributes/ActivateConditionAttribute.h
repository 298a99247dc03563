#pragma once

#include <memory>
#include <string_view>

#include "Quests/Specifics/Attributes/ConditionAttribute.h"

namespace Implementations::Quests {

/// One of a quest's activation conditions. Its copy holds a copy of the condition.
class ActivateConditionAttribute
    : public Fundamentals::Cloneable<ActivateConditionAttribute, ConditionAttribute, Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Quests.ActivateConditionAttribute, Game";

  ActivateConditionAttribute() = default;
  explicit ActivateConditionAttribute(std::shared_ptr<Conditions::Condition> condition) { SetValue(std::move(condition)); }

  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override {
    return std::make_shared<ActivateConditionAttribute>(Value() ? Value()->CopyInstance() : nullptr);
  }
};

}  // namespace Implementations::Quests
