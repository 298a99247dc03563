/*
 * Hashes the three fields that Equals compares, so equal records hash alike even when their
 * weights or chances differ.
 */
#include "Skills/Basics/SkillInfo.h"

#include <functional>

namespace Implementations::Skills {

std::size_t SkillInfo::GetHashCode() const {
  std::size_t hash = std::hash<std::string>{}(_id);
  hash = hash * 31 + std::hash<std::string>{}(_unitType);
  return hash * 31 + std::hash<int>{}(_level);
}

}  // namespace Implementations::Skills
