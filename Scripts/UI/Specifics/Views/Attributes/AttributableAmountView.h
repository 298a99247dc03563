#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/Attributes/AttributableView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Shows an owned stack's amount (under the dynamics tag; 0 without one) as
/// `_prefix` + the amount + `_suffix`; with `_hideSingleItem`, a stack below 2
/// shows nothing. Content: the element's fields, "_amountLabel", "_prefix",
/// "_suffix", "_hideSingleItem".
class AttributableAmountView : public Engine::Registered<AttributableAmountView, AttributableView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.AttributableAmountView, Game";

  void SetLabel(Engine::ComponentHandle<Engine::Text> label, std::string prefix, std::string suffix, bool hideSingle);

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Show(const Fundamentals::IAttributable& attributable) override;

 private:
  Engine::ComponentHandle<Engine::Text> _amountLabel;
  std::string _prefix;
  std::string _suffix;
  bool _hideSingleItem = false;
};

}  // namespace Implementations::UI
