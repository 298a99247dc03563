/*
 * Implements the all-children test and the copying of such a condition.
 */
#include "Conditions/Basics/AndCondition.h"

namespace Implementations::Conditions {

bool AndCondition::IsSatisfying() const {
  if (!Initialized()) return false;
  for (const auto& child : Conditions())
    if (!child || !child->IsSatisfying()) return false;
  return true;
}

std::shared_ptr<Condition> AndCondition::CopyInstance() const {
  auto copy = std::make_shared<AndCondition>();
  CopyTo(*copy);
  return copy;
}

}  // namespace Implementations::Conditions
