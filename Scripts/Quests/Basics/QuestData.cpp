/*
 * Reads the quest id from the data's id attribute at each call, keeping no second copy in step.
 */
#include "Quests/Basics/QuestData.h"

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Quests {

std::string QuestData::Id() const {
  const auto id = GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

}  // namespace Implementations::Quests
