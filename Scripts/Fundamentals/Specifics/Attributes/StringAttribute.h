#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/StringKind.h"

namespace Implementations::Fundamentals {

/// A text (empty when created). A set of the text already held raises nothing
/// unless it is empty; `SetInstance` sets through `SetValue`. Saves "_value".
class StringAttribute : public Detail::StringKind<StringAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.StringAttribute, Game";
};

}  // namespace Implementations::Fundamentals
