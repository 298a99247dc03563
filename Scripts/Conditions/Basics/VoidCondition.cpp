/*
 * A repeated initialise returns before either step, so Satisfy is not run again.
 */
#include "Conditions/Basics/VoidCondition.h"

namespace Implementations::Conditions {

void VoidCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  Satisfy();
}

}  // namespace Implementations::Conditions
