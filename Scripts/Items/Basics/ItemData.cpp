/*
 * Reads the kind's id from its attributes on each call, so a missing attribute and an empty id
 * look alike.
 */
#include "Items/Basics/ItemData.h"

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Items {

std::string ItemData::Id() const {
  auto id = GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

}  // namespace Implementations::Items
