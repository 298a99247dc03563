#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::Fundamentals {

/// A data object that is an attribute container. Every container already is an
/// `IData` through `IAttributable`; this adds nothing, and no class implements it.
class IAttributableData : public Engine::Registered<IAttributableData, IAttributable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.IAttributableData, Game";

 protected:
  IAttributableData() = default;
};

}  // namespace Implementations::Fundamentals
