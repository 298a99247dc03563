#pragma once

#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"

namespace Implementations::Combat {

/// The pooled attributable projectile. Its flight, hits and release come with
/// the combat code; here it is the kind that projectile contracts name.
class Projectile : public Fundamentals::AttributableSceneObject {};

}  // namespace Implementations::Combat
