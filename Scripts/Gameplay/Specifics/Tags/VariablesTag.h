#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Transient per-object state.
class VariablesTag final : public Fundamentals::Tag<VariablesTag> {};

}  // namespace Implementations::Gameplay
