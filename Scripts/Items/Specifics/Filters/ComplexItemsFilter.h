#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/IItemsFilter.h"

namespace Implementations::Items {

/// The union of the inner filters ("_itemsFilters"): each kind once, with the amount of
/// the first filter that passed it, in the order the kinds were first passed. No inner
/// filter lets nothing pass.
class ComplexItemsFilter : public Engine::Registered<ComplexItemsFilter, Engine::ISerializable, IItemsFilter> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ComplexItemsFilter, Game";

  ComplexItemsFilter() = default;
  explicit ComplexItemsFilter(std::vector<std::shared_ptr<IItemsFilter>> filters) : _itemsFilters(std::move(filters)) {}

  ItemsList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
  ItemsList Select(const ItemsList& items) const override;
  /// Reads "_itemsFilters"; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<IItemsFilter>> _itemsFilters;
};

}  // namespace Implementations::Items
