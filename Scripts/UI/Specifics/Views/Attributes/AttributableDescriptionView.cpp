/*
 * Copies an item's description from its statics attribute to a label, with no formatting or
 * trimming.
 */
#include "UI/Specifics/Views/Attributes/AttributableDescriptionView.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/DescriptionAttribute.h"

namespace Implementations::UI {

void AttributableDescriptionView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Items::DescriptionAttribute>();
  // A missing description still writes an empty string, which clears the text of an item shown
  // before. A label that does not resolve skips the write.
  if (Engine::Text* text = _descriptionText.Get()) text->SetText(attribute ? attribute->Value() : std::string());
}

void AttributableDescriptionView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_descriptionText", _descriptionText);
}

}  // namespace Implementations::UI
