/*
 * Looks the place's id up in its attributes on each call, and serialises those attributes ahead of
 * the options.
 */
#include "Customizations/Basics/CustomizationData.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Customizations {

std::string CustomizationData::Id() const {
  auto id = GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : std::string();
}

void CustomizationData::Serialize(Engine::JsonArchive& archive) {
  AttributableAssetData::Serialize(archive);
  archive.Field("_options", _options);
  // The null check concerns only freshly read data; entries are numbered from zero, so a null
  // second option is reported as entry 1.
  if (!archive.IsReading()) return;
  for (std::size_t i = 0; i < _options.size(); ++i)
    if (!_options[i]) archive.Fail("expected an option in \"_options\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Customizations
