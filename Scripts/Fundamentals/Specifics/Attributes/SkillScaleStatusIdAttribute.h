#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/StringKind.h"

namespace Implementations::Fundamentals {

/// The id of the status applied to a skill's unit after its damage scale is set. A string kind of its own, with the rules of `StringAttribute` but not derived from it.
class SkillScaleStatusIdAttribute : public Detail::StringKind<SkillScaleStatusIdAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SkillScaleStatusIdAttribute, Game";
};

}  // namespace Implementations::Fundamentals
