#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Skills {

/// What the skills need of the player's stats: the skills scale S, the main weapon's
/// upgraded damage per second times the bag modifier over its base damage per second.
class ISkillsScale {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.ISkillsScale, Game";
  using RegisteredBases = Engine::BasesOf<ISkillsScale>;

  virtual ~ISkillsScale() = default;
  virtual float GetSkillsScale() const = 0;
};

}  // namespace Implementations::Skills
