/*
 * Asks the children in list order, skipping null entries and stopping at the first that holds; a
 * copy takes its contents through the composite's CopyTo.
 */
#include "Conditions/Basics/OrCondition.h"

namespace Implementations::Conditions {

bool OrCondition::IsSatisfying() const {
  if (!Initialized()) return false;
  for (const auto& child : Conditions())
    if (child && child->IsSatisfying()) return true;
  return false;
}

std::shared_ptr<Condition> OrCondition::CopyInstance() const {
  auto copy = std::make_shared<OrCondition>();
  CopyTo(*copy);
  return copy;
}

}  // namespace Implementations::Conditions
