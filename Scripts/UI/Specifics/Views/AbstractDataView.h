#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Basics/IDataView.h"
#include "UI/Specifics/UiElement.h"

namespace Implementations::UI {

/// The base of every data-bound element: cards, rows, popups and the leaf views in them.
class AbstractDataView : public UiElement, public IDataView {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AbstractDataView, Game";
  using RegisteredBases = Engine::BasesOf<AbstractDataView, UiElement>;
};

}  // namespace Implementations::UI
