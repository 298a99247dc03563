#pragma once

#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Interfaces/ILinked.h"

namespace Implementations::Units {

/// A component that receives its unit's damage receiver (the statuses damage receiver, for one).
class ILinkedDamageReceiver : public ILinked<Combat::IDamageReceiver> {};

}  // namespace Implementations::Units
