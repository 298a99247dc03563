/*
 * Formats a purchase price and writes it to a label between a stored prefix and suffix.
 */
#include "UI/Specifics/Views/Attributes/InAppPriceView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Purchases/Basics/InAppPrice.h"

namespace Implementations::UI {

std::string InAppPriceView::FormatPrice(float displayPrice) {
  // std::nearbyint rounds in the default mode: to the nearest, halves to the even one.
  const double cents = std::nearbyint(static_cast<double>(displayPrice) * 100.0);
  // For example, 4.99f is about 4.9899998, so 498.99998 cents round to 499 and print as "4.99";
  // 0.125f gives exactly 12.5, which rounds to 12 and prints as "0.12".
  std::string text = fmt::format("{:.2f}", cents / 100.0);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

void InAppPriceView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto price = std::dynamic_pointer_cast<Purchases::InAppPrice>(data);
  if (!price) return;
  _lastData = std::move(data);
  // Without a label the object is still kept as the last data.
  if (Engine::Text* label = _amountLabel.Get()) label->SetText(_prefix + FormatPrice(price->DisplayPrice()) + _suffix);
}

// Stores the parts only; the shown text changes at the next Initialize with a price.
void InAppPriceView::SetLabel(Engine::ComponentHandle<Engine::Text> label, std::string prefix, std::string suffix) {
  _amountLabel = label;
  _prefix = std::move(prefix);
  _suffix = std::move(suffix);
}

void InAppPriceView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_amountLabel", _amountLabel);
  archive.Field("_prefix", _prefix);
  archive.Field("_suffix", _suffix);
}

}  // namespace Implementations::UI
