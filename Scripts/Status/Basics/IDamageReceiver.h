#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/AttributableContainer.h"

namespace Implementations::Status {

/// What takes a hit: the hit is an attribute record (damage under `DynamicsTag`,
/// its source label, effect markers under `EffectsTag`).
class IDamageReceiver {
 public:
  virtual ~IDamageReceiver() = default;
  using DamageEvent = Engine::Event<const std::shared_ptr<Fundamentals::AttributableContainer>&>;

  virtual void ReceiveDamage(const std::shared_ptr<Fundamentals::AttributableContainer>& attackData) = 0;
  /// Raised with every hit the receiver took.
  virtual DamageEvent& OnDamageReceived() = 0;
};

}  // namespace Implementations::Status
