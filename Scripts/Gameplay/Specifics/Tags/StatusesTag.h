#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Statuses that an object carries or imposes.
class StatusesTag final : public Fundamentals::Tag<StatusesTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.StatusesTag, Game";
};

}  // namespace Implementations::Gameplay
