#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// Shows a real-money price: `_prefix`, the display price with two decimals and a point
/// as the separator in every locale (cents taken to the nearest, halves to the even
/// one), then `_suffix`. Any object other than an `InAppPrice` leaves it unchanged.
/// Content: the element's fields, "_amountLabel", "_prefix", "_suffix".
class InAppPriceView : public Engine::Registered<InAppPriceView, AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.InAppPriceView, Game";

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void SetLabel(Engine::ComponentHandle<Engine::Text> label, std::string prefix, std::string suffix);
  /// The price text of `displayPrice`, as "4.99".
  static std::string FormatPrice(float displayPrice);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _amountLabel;
  std::string _prefix;
  std::string _suffix;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::UI
