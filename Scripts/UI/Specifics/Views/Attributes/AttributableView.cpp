/*
 * Passes attributable objects to the derived view's Show.
 */
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Implementations::UI {

void AttributableView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto attributable = std::dynamic_pointer_cast<Fundamentals::IAttributable>(data);
  if (!attributable) return;
  Show(*attributable);
  // Stored after Show, which therefore still sees the previous object in _lastData.
  _lastData = std::move(data);
}

}  // namespace Implementations::UI
