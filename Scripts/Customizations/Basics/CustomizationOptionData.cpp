/*
 * Exposes an option's id from its attributes and hands out the option itself wherever an attribute
 * copy is asked for.
 */
#include "Customizations/Basics/CustomizationOptionData.h"

#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Customizations {

std::string CustomizationOptionData::Id() const {
  auto id = GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

std::shared_ptr<Fundamentals::IAttribute> CustomizationOptionData::CopyInstance() const {
  // `shared_from_this` gives a pointer to const in this const method, hence the cast; the option
  // must already be owned by a `shared_ptr`.
  return std::const_pointer_cast<CustomizationOptionData>(shared_from_this());
}

void CustomizationOptionData::Serialize(Engine::JsonArchive& archive) { Attributes().Serialize(archive, "_attributes"); }

}  // namespace Implementations::Customizations
