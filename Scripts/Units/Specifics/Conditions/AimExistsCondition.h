#pragma once

#include <memory>

#include "AIStateMachine/Basics/IStateCondition.h"
#include "Units/Specifics/Conditions/ConditionName.h"
#include "Units/Specifics/Conditions/Detail/ConditionAims.h"

namespace Implementations::AI {

/// Holds while the unit's aim has a point: `TAim::Point` of its `VariablesTag`
/// `TAim::Attribute` gives one. The attribute is fetched once here: building the
/// condition on a unit without it throws `std::invalid_argument` naming `Name` and
/// the attribute.
template <class TAim, ConditionName Name>
class AimExistsCondition final : public IStateCondition {
 public:
  explicit AimExistsCondition(const Fundamentals::IAttributable& container)
      : _aimAttribute(TAim::Require(container, Name.View())) {}

  bool Check() override { return TAim::Point(*_aimAttribute).has_value(); }

 private:
  std::shared_ptr<typename TAim::Attribute> _aimAttribute;
};

}  // namespace Implementations::AI
