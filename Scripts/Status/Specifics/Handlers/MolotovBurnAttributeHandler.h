#pragma once

#include "Status/Specifics/Attributes/BurnDamageAttribute.h"
#include "Status/Specifics/Attributes/BurnTickRateAttribute.h"
#include "Status/Specifics/Attributes/MolotovBurnAttribute.h"
#include "Status/Specifics/Handlers/TickableAttributeHandler.h"

namespace Implementations::Status {

/// Burn damage over time while the unit holds a `MolotovBurnAttribute`.
class MolotovBurnAttributeHandler
    : public TickableAttributeHandler<MolotovBurnAttribute, BurnTickRateAttribute, BurnDamageAttribute> {};

}  // namespace Implementations::Status
