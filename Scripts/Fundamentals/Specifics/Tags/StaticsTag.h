#pragma once

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Fundamentals {

/// The fixed description of a kind of thing, mostly on configuration records.
class StaticsTag final : public Fundamentals::Tag<StaticsTag> {};

}  // namespace Implementations::Fundamentals
