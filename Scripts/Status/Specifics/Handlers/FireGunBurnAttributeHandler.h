#pragma once

#include "Status/Specifics/Attributes/BurnDamageAttribute.h"
#include "Status/Specifics/Attributes/BurnTickRateAttribute.h"
#include "Status/Specifics/Attributes/FireGunBurnAttribute.h"
#include "Status/Specifics/Handlers/TickableAttributeHandler.h"

namespace Implementations::Status {

/// Burn damage over time while the unit holds a `FireGunBurnAttribute`.
class FireGunBurnAttributeHandler
    : public TickableAttributeHandler<FireGunBurnAttribute, BurnTickRateAttribute, BurnDamageAttribute> {};

}  // namespace Implementations::Status
