/*
 * Reads an amount from the bound object and writes it to a label, using formatting that comes from
 * content or from SetLabel.
 */
#include "UI/Specifics/Views/Attributes/AttributableAmountView.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"

namespace Implementations::UI {

void AttributableAmountView::SetLabel(Engine::ComponentHandle<Engine::Text> label, std::string prefix,
                                      std::string suffix, bool hideSingle) {
  _amountLabel = label;
  _prefix = std::move(prefix);
  _suffix = std::move(suffix);
  _hideSingleItem = hideSingle;
}

void AttributableAmountView::Show(const Fundamentals::IAttributable& attributable) {
  const auto attribute = attributable.GetAttribute<Fundamentals::DynamicsTag, Items::AmountAttribute>();
  // No attribute counts as 0, which shows as "0" between prefix and suffix, or as nothing when
  // single items are hidden.
  const int amount = attribute ? attribute->Value() : 0;
  Engine::Text* label = _amountLabel.Get();
  if (label == nullptr) return;
  // With prefix "x", no suffix and hiding on, 1 gives empty text and 2 gives "x2". The empty text
  // is written, not skipped, so an earlier amount does not stay on the label.
  label->SetText(_hideSingleItem && amount < 2 ? std::string() : _prefix + std::to_string(amount) + _suffix);
}

void AttributableAmountView::Serialize(Engine::JsonArchive& archive) {
  AttributableView::Serialize(archive);
  archive.Field("_amountLabel", _amountLabel);
  archive.Field("_prefix", _prefix);
  archive.Field("_suffix", _suffix);
  archive.Field("_hideSingleItem", _hideSingleItem);
}

}  // namespace Implementations::UI
