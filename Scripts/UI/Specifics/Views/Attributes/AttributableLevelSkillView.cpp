/*
 * Formats a level from the statics tag as plain digits in a label.
 */
#include "UI/Specifics/Views/Attributes/AttributableLevelSkillView.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"

namespace Implementations::UI {

void AttributableLevelSkillView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::LevelAttribute>();
  // Level 0 is a value and shows "0", while a missing attribute gives empty text, so the two cases
  // stay distinct. Writing in both cases clears the level of the object shown before.
  if (Engine::Text* text = _levelText.Get()) text->SetText(attribute ? std::to_string(attribute->Value()) : std::string());
}

void AttributableLevelSkillView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_levelText", _levelText);
}

}  // namespace Implementations::UI
