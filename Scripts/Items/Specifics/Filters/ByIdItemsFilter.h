#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/IItemsFilter.h"

namespace Implementations::Items {

/// Lets only the kind "_itemId" pass.
class ByIdItemsFilter : public Engine::Registered<ByIdItemsFilter, Engine::ISerializable, IItemsFilter> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ByIdItemsFilter, Game";

  ByIdItemsFilter() = default;
  explicit ByIdItemsFilter(std::string itemId) : _itemId(std::move(itemId)) {}
  const std::string& ItemId() const { return _itemId; }

  /// One new item per index (below both lengths) whose id is "_itemId".
  ItemsList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
  /// The (data id, amount) of every item with an amount above 0 and a data id, selected as above.
  ItemsList Select(const ItemsList& items) const override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  std::string _itemId;
};

}  // namespace Implementations::Items
