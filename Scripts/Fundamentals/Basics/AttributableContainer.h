#pragma once

#include <string_view>

#include "Fundamentals/Basics/Attributable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Fundamentals {

/// The free attribute bag; base of the attack record.
class AttributableContainer : public Engine::Registered<AttributableContainer, Attributable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableContainer, Game";

  AttributableContainer() = default;
};

}  // namespace Implementations::Fundamentals
