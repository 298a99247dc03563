#pragma once

#include <string>

namespace Implementations::Skills {

/// One row of the draw controller's inspection tables; nothing in the game reads them.
struct SkillInfoView {
  std::string Id;
  int Level = 0;
  float DropChance = 0.0f;
  float UltimateDropChance = 0.0f;
};

}  // namespace Implementations::Skills
