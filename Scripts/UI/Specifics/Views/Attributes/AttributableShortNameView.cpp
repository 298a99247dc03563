/*
 * Copies an item's short name from its statics attribute to a label.
 */
#include "UI/Specifics/Views/Attributes/AttributableShortNameView.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/ShortNameAttribute.h"

namespace Implementations::UI {

void AttributableShortNameView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Items::ShortNameAttribute>();
  // There is no fallback to another name attribute: without a short name the label becomes empty.
  // That write also removes the short name of an item shown before.
  if (Engine::Text* text = _nameText.Get()) text->SetText(attribute ? attribute->Value() : std::string());
}

void AttributableShortNameView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_nameText", _nameText);
}

}  // namespace Implementations::UI
