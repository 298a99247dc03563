/*
 * Copies the bound object's name from its statics attribute to a label.
 */
#include "UI/Specifics/Views/Attributes/AttributableNameView.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"

namespace Implementations::UI {

void AttributableNameView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>();
  // The write happens with or without a name, so a reused view never keeps the name of the
  // previous object; only a label that does not resolve leaves things as they are.
  if (Engine::Text* text = _nameText.Get()) text->SetText(attribute ? attribute->Value() : std::string());
}

void AttributableNameView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_nameText", _nameText);
}

}  // namespace Implementations::UI
