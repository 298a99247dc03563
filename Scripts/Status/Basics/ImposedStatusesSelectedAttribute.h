#pragma once

#include "Status/Basics/Detail/ImposedStatusesKind.h"

namespace Implementations::Status {

/// Ids imposed only by shots at the player's selected target; a class of its own.
class ImposedStatusesSelectedAttribute : public Detail::ImposedStatusesKind<ImposedStatusesSelectedAttribute> {};

}  // namespace Implementations::Status
