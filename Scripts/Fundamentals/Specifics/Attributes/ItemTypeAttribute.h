#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"

namespace Implementations::Fundamentals {

/// The valueless base of the item-kind markers (currency, scroll, equipment
/// kinds, support item). It holds nothing and never raises `OnChanged`; each
/// kind is declared through `Cloneable<Kind, ItemTypeAttribute>` and compares by its own class.
class ItemTypeAttribute : public Cloneable<ItemTypeAttribute, IAttribute, ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.ItemTypeAttribute, Game";

  void SetInstance(const IAttribute*) override {}
  void UpdateInstance(const IAttribute*) {}

 protected:
  ItemTypeAttribute() = default;
};

}  // namespace Implementations::Fundamentals
