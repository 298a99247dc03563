#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/StringKind.h"

namespace Implementations::Skills {

/// Under `StaticsTag` of a merge level: the id of the skill's definition (the unit or
/// specialization the level applies). The rules of `StringAttribute`, not derived from it.
class SkillIdAttribute : public Fundamentals::Detail::StringKind<SkillIdAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.SkillIdAttribute, Game";
};

}  // namespace Implementations::Skills
