#pragma once

#include "Status/Basics/IDamageReceiver.h"
#include "Units/Basics/ILinkedDamageReceiver.h"
#include "Units/Specifics/Components/Linker.h"

namespace Implementations::Units {

/// Hands the unit's damage receiver to components such as the statuses damage receiver.
class DamageReceiverLinker : public Linker<ILinkedDamageReceiver, Status::IDamageReceiver> {};

}  // namespace Implementations::Units
