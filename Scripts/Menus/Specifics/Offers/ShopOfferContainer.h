#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"
#include "Menus/Specifics/Offers/SimpleOfferContainer.h"

namespace Implementations::Offers {
class OffersManager;
}

namespace Implementations::Menus {

/// One offer of the shop. When enabled it hides `_container` if the offer is a one-time offer
/// already bought, else binds to the offer. Confirming reports the offer, buys it and, once
/// bought, hides `_container` (nothing shows it again). One purchase at a time: a confirm
/// while a purchase runs buys nothing. Content: the offer container's fields, "_container",
/// "_offerId".
class ShopOfferContainer
    : public Engine::Injectable<ShopOfferContainer, Engine::Registered<ShopOfferContainer, SimpleOfferContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.ShopOfferContainer, Game";

  void Construct(Offers::OffersManager& offersManager);

  void HandleConfirmButtonClick() override;
  /// Buys the offer; completes once the purchase has ended.
  Engine::Task<> Purchase();
  bool IsExecuting() const { return _isExecuting; }

  void OnEnable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Refresh();

  Offers::OffersManager* _offersManager = nullptr;
  Engine::ObjectHandle _container;
  std::string _offerId;
  bool _isConstructed = false;
  bool _isExecuting = false;
};

}  // namespace Implementations::Menus
