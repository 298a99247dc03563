#pragma once

#include "Combat/Specifics/Projectile.h"
#include "Fundamentals/Specifics/Attributes/ProjectileContractAttribute.h"

namespace Implementations::Combat {

/// The contract of the projectile a weapon fires, over the combat code's `Projectile`.
using ProjectileContractAttribute = Fundamentals::ProjectileContractAttribute<Projectile>;

}  // namespace Implementations::Combat
