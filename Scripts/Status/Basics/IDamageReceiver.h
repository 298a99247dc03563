#pragma once

#include <memory>

#include "Fundamentals/Basics/AttributableContainer.h"

namespace Implementations::Status {

/// What takes a hit: the hit is an attribute record (damage under `DynamicsTag`,
/// its source label, effect markers under `EffectsTag`).
class IDamageReceiver {
 public:
  virtual ~IDamageReceiver() = default;
  virtual void ReceiveDamage(const std::shared_ptr<Fundamentals::AttributableContainer>& attackData) = 0;
};

}  // namespace Implementations::Status
