/*
 * An empty marker type, passed as a template argument to file and find attributes under it.
 */
#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

namespace Implementations::Gameplay {

/// Transient per-object state.
class VariablesTag final : public Fundamentals::Tag<VariablesTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.VariablesTag, Game";
};

}  // namespace Implementations::Gameplay
