#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/Attributable.h"

namespace Implementations::Fundamentals {

/// A plain container declared as a data object (it already is one through `IAttributable`).
class AttributableData : public Attributable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableData, Game";
  using RegisteredBases = Engine::BasesOf<AttributableData, Attributable, IData>;

 protected:
  AttributableData() = default;
};

}  // namespace Implementations::Fundamentals
