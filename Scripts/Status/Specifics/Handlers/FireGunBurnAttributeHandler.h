/*
 * Binds the damage-over-time template to the `FireGunBurnAttribute` marker. Interval and damage
 * come from the unit's `BurnTickRateAttribute` and `BurnDamageAttribute`, and the tick loop with
 * its start and stop is wholly inherited.
 */
#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Status/Specifics/Handlers/TickableAttributeHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

namespace Implementations::Status {

/// Burn damage over time while the unit holds a `FireGunBurnAttribute`.
class FireGunBurnAttributeHandler
    : public TickableAttributeHandler<FireGunBurnAttribute, BurnTickRateAttribute, BurnDamageAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.FireGunBurnAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<FireGunBurnAttributeHandler, Fundamentals::AttributeHandler>;
};

}  // namespace Implementations::Status
