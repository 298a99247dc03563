#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Skills/Basics/SkillInfo.h"

namespace Implementations::Skills {

/// The draw's pool: the pooled skills in base-table order and the skills set aside from it.
class Gacha {
 public:
  using Records = std::vector<std::shared_ptr<SkillInfo>>;

  Gacha() = default;
  /// A new pool holding the same records in new lists.
  Gacha(const Gacha& other) = default;

  const Records& Skills() const { return _skills; }
  const Records& TemporaryUnusedSkills() const { return _temporaryUnusedSkills; }
  void AddSkill(std::shared_ptr<SkillInfo> skill) { _skills.push_back(std::move(skill)); }
  /// Removes the record itself (by identity); false when it is not pooled.
  bool RemoveSkill(const std::shared_ptr<SkillInfo>& skill) { return Remove(_skills, skill); }
  void AddTemporaryUnusedSkill(std::shared_ptr<SkillInfo> skill) { _temporaryUnusedSkills.push_back(std::move(skill)); }
  bool RemoveTemporaryUnusedSkill(const std::shared_ptr<SkillInfo>& skill) {
    return Remove(_temporaryUnusedSkills, skill);
  }
  /// Empties both lists.
  void Reset() {
    _skills.clear();
    _temporaryUnusedSkills.clear();
  }
  /// The first pooled record with the id, or null.
  std::shared_ptr<SkillInfo> Find(std::string_view id) const;

 private:
  static bool Remove(Records& records, const std::shared_ptr<SkillInfo>& skill);

  Records _skills;
  Records _temporaryUnusedSkills;
};

}  // namespace Implementations::Skills
