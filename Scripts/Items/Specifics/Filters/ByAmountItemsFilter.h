#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Items/Specifics/Filters/ByIdItemsFilter.h"

namespace Implementations::Items {

class MonoItemsContainer;

/// Lets "_itemId" pass only so far that "_itemsContainer" then holds at most
/// "_itemMaxAmount" of it: the amounts given for the kind pass as one item whose amount is
/// their sum, capped at what the container still has room for. Other kinds never pass,
/// and nothing passes once the container is full (or when no container is set).
class ByAmountItemsFilter : public Engine::Registered<ByAmountItemsFilter, ByIdItemsFilter> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ByAmountItemsFilter, Game";

  ByAmountItemsFilter() = default;
  ByAmountItemsFilter(std::string itemId, int itemMaxAmount, MonoItemsContainer* itemsContainer);

  /// At most one new item of "_itemId", its amount min(sum of its amounts, max - held); none when that is 0 or less.
  ItemsList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
  /// The items of "_itemId" with an amount above 0, each taken as at most "_itemMaxAmount", selected as above.
  ItemsList Select(const ItemsList& items) const override;
  /// Reads "_itemId", "_itemsContainer" (a component reference) and "_itemMaxAmount".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<MonoItemsContainer> _itemsContainer;
  int _itemMaxAmount = 0;
};

}  // namespace Implementations::Items
