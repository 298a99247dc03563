#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Bindings to scene parts and spawn parameters.
class ParametersTag final : public Fundamentals::Tag<ParametersTag> {};

}  // namespace Implementations::Gameplay
