/*
 * Copies one string attribute of the bound object to a label each time Show runs.
 */
#include "UI/Specifics/Views/Attributes/AttributableClassView.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Fundamentals/Specifics/Attributes/ClassUnitAttribute.h"

namespace Implementations::UI {

void AttributableClassView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::StaticsTag, Fundamentals::ClassUnitAttribute>();
  // Text is set even without the attribute, so a view bound again does not keep the class of the
  // previous unit. If the label handle resolves to nothing, the call has no effect.
  if (Engine::Text* text = _nameText.Get()) text->SetText(attribute ? attribute->Value() : std::string());
}

void AttributableClassView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_nameText", _nameText);
}

}  // namespace Implementations::UI
