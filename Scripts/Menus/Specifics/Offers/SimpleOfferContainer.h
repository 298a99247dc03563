#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Button;
}
namespace Implementations::Offers {
class OfferData;
}

namespace Implementations::Menus {

/// An offer view: binding it to an offer hands the offer to every child view and the offer's
/// reward to its reward view. The optional confirm and reject buttons report the bound offer
/// through `OnOfferConfirmed` and `OnOfferRejected` (nothing when the bound data is not an
/// offer). Content: the container's fields, "_confirmButton", "_rejectButton" (engine
/// buttons, each optional), "_rewardView" (optional).
class SimpleOfferContainer : public Engine::Registered<SimpleOfferContainer, UI::BaseDataContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.SimpleOfferContainer, Game";

  Engine::Event<const std::shared_ptr<Offers::OfferData>&> OnOfferConfirmed;
  Engine::Event<const std::shared_ptr<Offers::OfferData>&> OnOfferRejected;

  virtual void HandleConfirmButtonClick();
  virtual void HandleRejectButtonClick();
  /// The bound offer, or null when the bound data is none or not an offer.
  std::shared_ptr<Offers::OfferData> BoundOffer() const;
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Button> _confirmButton;
  Engine::ComponentHandle<Engine::Button> _rejectButton;
  Engine::ComponentHandle<UI::AbstractDataView> _rewardView;
  Engine::SubscriptionToken _confirmToken, _rejectToken;
};

}  // namespace Implementations::Menus
