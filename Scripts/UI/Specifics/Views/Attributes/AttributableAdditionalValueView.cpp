/*
 * Writes one constant string to a label, whatever object is bound.
 */
#include "UI/Specifics/Views/Attributes/AttributableAdditionalValueView.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"

namespace Implementations::UI {

// The parameter is unnamed because nothing is read from it, so two different objects give the same
// text.
void AttributableAdditionalValueView::Show(const Fundamentals::IAttributable&) {
  if (Engine::Text* text = _nameText.Get()) text->SetText("<color=#77BE01>99");
}

void AttributableAdditionalValueView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_nameText", _nameText);
}

}  // namespace Implementations::UI
