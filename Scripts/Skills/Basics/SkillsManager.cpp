/*
 * Finds a skill definition by scanning the config's pairs for the first matching key; without a
 * config every lookup gives null.
 */
#include "Skills/Basics/SkillsManager.h"

namespace Implementations::Skills {

std::shared_ptr<Fundamentals::AttributableAsset> SkillsManager::GetSkillData(std::string_view id) const {
  if (!_skillsConfig) return nullptr;
  for (const auto& [key, definition] : _skillsConfig->GetSkills())
    if (key == id) return definition;
  return nullptr;
}

}  // namespace Implementations::Skills
