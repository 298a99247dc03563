#pragma once

#include <memory>
#include <string_view>

#include "Fundamentals/Specifics/Attributes/StringAttribute.h"

namespace Implementations::Items {

/// The short display name of an item kind. Its copy is a plain `StringAttribute`.
class ShortNameAttribute : public Fundamentals::Cloneable<ShortNameAttribute, Fundamentals::StringAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ShortNameAttribute, Game";
  std::shared_ptr<Fundamentals::IAttribute> CopyInstance() const override {
    auto copy = std::make_shared<Fundamentals::StringAttribute>();
    copy->SetValue(Value());
    return copy;
  }
};

}  // namespace Implementations::Items
