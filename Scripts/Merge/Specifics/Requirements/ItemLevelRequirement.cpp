/*
 * Compares an item's own level attribute with the required one.
 */
#include "Merge/Specifics/Requirements/ItemLevelRequirement.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Merge {

bool ItemLevelRequirement::Check(const Items::Item& item) const {
  auto level = item.GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
  // Exact, not a minimum: 3 rejects both 2 and 4. An item without a level fails even when _level
  // is 0.
  return level && level->Value() == _level;
}

void ItemLevelRequirement::Serialize(Engine::JsonArchive& archive) { archive.Field("_level", _level); }

}  // namespace Implementations::Merge
