#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/IItemsFilter.h"

namespace Implementations::Items {

/// Lets everything pass.
class EmptyItemsFilter : public Engine::Registered<EmptyItemsFilter, Engine::ISerializable, IItemsFilter> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.EmptyItemsFilter, Game";

  /// One new item per index below both lengths.
  ItemsList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
  /// The given items themselves.
  ItemsList Select(const ItemsList& items) const override { return items; }
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Items
