#pragma once

#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::Fundamentals {

/// A data object that is an attribute container. Every container already is an
/// `IData` through `IAttributable`; this adds nothing, and no class implements it.
class IAttributableData : public IAttributable {
 protected:
  IAttributableData() = default;
};

}  // namespace Implementations::Fundamentals
