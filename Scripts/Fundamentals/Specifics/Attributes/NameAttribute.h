#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Fundamentals/Specifics/Attributes/StringAttribute.h"

namespace Implementations::Fundamentals {

/// The display name of an item or another data asset.
class NameAttribute : public Cloneable<NameAttribute, StringAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.NameAttribute, Game";

  NameAttribute() = default;
  /// Holds the text at once, without events.
  explicit NameAttribute(std::string value) { _value = std::move(value); }
};

}  // namespace Implementations::Fundamentals
