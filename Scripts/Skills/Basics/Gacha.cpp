/*
 * Finds pooled skills by id and removes records from either of the pool's lists.
 */
#include "Skills/Basics/Gacha.h"

#include <algorithm>

namespace Implementations::Skills {

std::shared_ptr<SkillInfo> Gacha::Find(std::string_view id) const {
  for (const auto& skill : _skills)
    if (skill->Id() == id) return skill;
  return nullptr;
}

bool Gacha::Remove(Records& records, const std::shared_ptr<SkillInfo>& skill) {
  // Compares pointers, so another record with the same id does not match.
  const auto found = std::find(records.begin(), records.end(), skill);
  if (found == records.end()) return false;
  records.erase(found);
  return true;
}

}  // namespace Implementations::Skills
