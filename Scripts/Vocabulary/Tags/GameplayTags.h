#pragma once

#include <string_view>

#include "Fundamentals/Basics/ITag.h"

// The gameplay tags. Tags have no members of their own, so they share this
// catalogue header.

namespace Implementations::Gameplay {

/// Transient per-object state.
class VariablesTag final : public Fundamentals::Tag<VariablesTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.VariablesTag, Game";
};

/// Bindings to scene parts and spawn parameters.
class ParametersTag final : public Fundamentals::Tag<ParametersTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.ParametersTag, Game";
};

/// Effect markers that request or announce something.
class EffectsTag final : public Fundamentals::Tag<EffectsTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.EffectsTag, Game";
};

/// Statuses that an object carries or imposes.
class StatusesTag final : public Fundamentals::Tag<StatusesTag> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.StatusesTag, Game";
};

}  // namespace Implementations::Gameplay
