#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Fundamentals {

/// Values that change during play on an owned item, an attack or a unit.
class DynamicsTag final : public Fundamentals::Tag<DynamicsTag> {};

}  // namespace Implementations::Fundamentals
