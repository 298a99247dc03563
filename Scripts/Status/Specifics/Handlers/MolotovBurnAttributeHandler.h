/*
 * Binds the damage-over-time template to the `MolotovBurnAttribute` marker. It reads the same rate
 * and damage types as `FireGunBurnAttributeHandler`, but each handler runs a tick loop of its own,
 * started by its own marker.
 */
#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Status/Specifics/Handlers/TickableAttributeHandler.h"
#include "Vocabulary/Attributes/StatusMarkers.h"

namespace Implementations::Status {

/// Burn damage over time while the unit holds a `MolotovBurnAttribute`.
class MolotovBurnAttributeHandler
    : public TickableAttributeHandler<MolotovBurnAttribute, BurnTickRateAttribute, BurnDamageAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.MolotovBurnAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<MolotovBurnAttributeHandler, Fundamentals::AttributeHandler>;
};

}  // namespace Implementations::Status
