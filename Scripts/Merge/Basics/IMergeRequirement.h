#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Items/Basics/Item.h"

namespace Implementations::Merge {

/// What an item placed in a merge slot must meet.
class IMergeRequirement {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.IMergeRequirement, Game";
  using RegisteredBases = Engine::BasesOf<IMergeRequirement>;

  virtual ~IMergeRequirement() = default;
  virtual bool Check(const Items::Item& item) const = 0;
};

}  // namespace Implementations::Merge
