#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Units/Specifics/Components/Linker.h"
#include "Vocabulary/Interfaces/ILinkedAttributable.h"

namespace Implementations::Units {

/// Hands the unit's attribute container to components such as the attributes controller.
class AttributableLinker : public Linker<ILinkedAttributable, Fundamentals::IAttributable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.AttributableLinker, Game";
  using RegisteredBases = Engine::BasesOf<AttributableLinker, Engine::Component>;
};

}  // namespace Implementations::Units
