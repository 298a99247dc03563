/*
 * Looks up a merge level's id, number, category and skill id among its StaticsTag attributes on
 * each call, without caching them. A missing attribute yields an empty string, 0 or null rather
 * than an error.
 */
#include "Skills/Basics/UpgradeGameplayData.h"

#include <functional>

#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Skills/Specifics/Attributes/SkillIdAttribute.h"
#include "Vocabulary/Attributes/UnitTypeAttribute.h"

namespace Implementations::Skills {

using Fundamentals::StaticsTag;

std::string UpgradeGameplayData::Id() const {
  std::shared_ptr<Fundamentals::IdAttribute> id;
  // Two levels without an id compare equal, since both read as empty.
  return Fundamentals::TryGetAttribute<StaticsTag>(*this, id) ? id->Value() : std::string();
}

int UpgradeGameplayData::Level() const {
  std::shared_ptr<Fundamentals::LevelAttribute> level;
  return Fundamentals::TryGetAttribute<StaticsTag>(*this, level) ? level->Value() : 0;
}

std::shared_ptr<Units::UnitTypeAttribute> UpgradeGameplayData::UnitType() const {
  std::shared_ptr<Units::UnitTypeAttribute> type;
  Fundamentals::TryGetAttribute<StaticsTag>(*this, type);
  return type;
}

std::string UpgradeGameplayData::SkillId() const {
  std::shared_ptr<SkillIdAttribute> skill;
  return Fundamentals::TryGetAttribute<StaticsTag>(*this, skill) ? skill->Value() : std::string();
}

// Equality depends on the id but the hash does not, so equal levels hash alike, while levels with
// different ids also collide in a hash container.
std::size_t UpgradeGameplayData::GetHashCode() const { return std::hash<std::string_view>{}("UpgradeGameplayData"); }

}  // namespace Implementations::Skills
