#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/Attributable.h"

namespace Implementations::Fundamentals {

/// The free attribute bag; base of the attack record.
class AttributableContainer : public Attributable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableContainer, Game";
  using RegisteredBases = Engine::BasesOf<AttributableContainer, Attributable>;

  AttributableContainer() = default;
};

}  // namespace Implementations::Fundamentals
