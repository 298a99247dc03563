#pragma once

#include <memory>
#include <string>
#include <vector>

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Items/Basics/Item.h"

namespace Implementations::Items {

using ItemsList = std::vector<std::shared_ptr<Item>>;

/// Chooses which items (and how many) may pass from one container into another.
class IItemsFilter {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.IItemsFilter, Game";
  using RegisteredBases = Engine::BasesOf<IItemsFilter>;

  virtual ~IItemsFilter() = default;
  /// The items that pass, one new item per passing pair; lists of different lengths stop at the shorter.
  virtual ItemsList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const = 0;
  /// The items that pass out of the given ones.
  virtual ItemsList Select(const ItemsList& items) const = 0;
};

}  // namespace Implementations::Items
