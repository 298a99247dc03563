#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Characters {

/// Character visuals.
class CharactersTag final : public Fundamentals::Tag<CharactersTag> {};

}  // namespace Implementations::Characters
