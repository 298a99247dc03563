#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Statuses that an object carries or imposes.
class StatusesTag final : public Fundamentals::Tag<StatusesTag> {};

}  // namespace Implementations::Gameplay
