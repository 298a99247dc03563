#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Equipments {

/// Equipped slots.
class EquipmentsTag final : public Fundamentals::Tag<EquipmentsTag> {};

}  // namespace Implementations::Equipments
