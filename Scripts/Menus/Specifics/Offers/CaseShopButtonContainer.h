#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Menus/Specifics/Offers/SimpleOfferContainer.h"

namespace Implementations::Offers {
class OffersManager;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Menus {

/// The case-shop button. When enabled it shows its offer when that offer can be executed
/// now, else the offer's alternative (`AlternativeOfferAttribute`; the offer itself when it
/// has none). Releasing a press executes the offer on display and shows the case-opening
/// screen (layer 9) with the case that offer opened. One purchase at a time: presses while
/// a purchase runs, or while the case screen is shown, buy nothing. Content: the
/// container's fields, "_button" (an engine button), "_offerId" (the offer's id).
class CaseShopButtonContainer
    : public Engine::Injectable<CaseShopButtonContainer,
                                Engine::Registered<CaseShopButtonContainer, SimpleOfferContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.CaseShopButtonContainer, Game";
  static constexpr int kCaseScreenLayer = 9;

  void Construct(Offers::OffersManager& offersManager, std::shared_ptr<UI::UiManager> uiManager);

  /// Binds to the offer (or its alternative when the offer cannot be executed now).
  Engine::Task<> Bind(std::shared_ptr<Offers::OfferData> offer);
  void HandleButtonClick();
  /// Pays for the offer and shows the case it opened; completes once the case screen is shown.
  Engine::Task<> ExecuteOffer(std::shared_ptr<Offers::OfferData> offer);

  bool IsExecuting() const { return _isExecuting; }
  void SetOfferId(std::string id) { _offerId = std::move(id); }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Offers::OffersManager* _offersManager = nullptr;
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::ComponentHandle<Engine::Button> _button;
  std::string _offerId;
  std::shared_ptr<Offers::OfferData> _lastOffer;
  Engine::SubscriptionToken _upToken;
  bool _isExecuting = false;
};

}  // namespace Implementations::Menus
