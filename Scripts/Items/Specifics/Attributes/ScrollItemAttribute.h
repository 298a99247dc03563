#pragma once

#include <string_view>

#include "Items/Specifics/Attributes/ItemAttribute.h"

namespace Implementations::Items {

/// On an equipment kind: the scroll kind (a data id) that upgrades it. Its copy is a plain `ItemAttribute`.
class ScrollItemAttribute : public Fundamentals::Cloneable<ScrollItemAttribute, ItemAttribute,
                                                           Fundamentals::ClassEquality::Inherited> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ScrollItemAttribute, Game";
  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override {
    return std::make_shared<ItemAttribute>(Value());
  }
};

}  // namespace Implementations::Items
