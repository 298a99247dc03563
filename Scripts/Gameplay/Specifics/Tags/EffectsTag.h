#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Effect markers that request or announce something.
class EffectsTag final : public Fundamentals::Tag<EffectsTag> {};

}  // namespace Implementations::Gameplay
