#pragma once

#include "Status/Basics/Detail/ImposedStatusesKind.h"

namespace Implementations::Status {

/// The ids a weapon, projectile or hit imposes on what it damages (under `StatusesTag`).
class ImposedStatusesAttribute : public Detail::ImposedStatusesKind<ImposedStatusesAttribute> {};

}  // namespace Implementations::Status
