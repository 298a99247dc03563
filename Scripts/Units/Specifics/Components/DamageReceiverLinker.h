#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Units/Specifics/Components/Linker.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Interfaces/ILinkedDamageReceiver.h"

namespace Implementations::Units {

/// Hands the unit's damage receiver to components such as the statuses damage receiver.
class DamageReceiverLinker : public Linker<ILinkedDamageReceiver, Combat::IDamageReceiver> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.DamageReceiverLinker, Game";
  using RegisteredBases = Engine::BasesOf<DamageReceiverLinker, Engine::Component>;
};

}  // namespace Implementations::Units
