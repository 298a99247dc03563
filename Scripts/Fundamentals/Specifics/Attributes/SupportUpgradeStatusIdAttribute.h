#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/StringKind.h"

namespace Implementations::Fundamentals {

/// The id of the status applied to a support unit with its upgrade scale. A string kind of its own, with the rules of `StringAttribute` but not derived from it.
class SupportUpgradeStatusIdAttribute : public Detail::StringKind<SupportUpgradeStatusIdAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SupportUpgradeStatusIdAttribute, Game";
};

}  // namespace Implementations::Fundamentals
