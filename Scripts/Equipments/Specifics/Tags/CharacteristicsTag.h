#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Equipments {

/// Numeric stats.
class CharacteristicsTag final : public Fundamentals::Tag<CharacteristicsTag> {};

}  // namespace Implementations::Equipments
