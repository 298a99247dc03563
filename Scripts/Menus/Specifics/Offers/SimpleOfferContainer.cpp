/*
 * Links an offer to its reward view and to two optional buttons. `Initialize` binds the data, and
 * a press reads it back through `BoundOffer`, so the events carry the offer bound at that moment.
 * Button subscriptions last from `OnEnable` to `OnDisable`.
 */
#include "Menus/Specifics/Offers/SimpleOfferContainer.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Offers/Basics/OfferData.h"
#include "Services/Rewards/Basics/IReward.h"

namespace Implementations::Menus {

std::shared_ptr<Offers::OfferData> SimpleOfferContainer::BoundOffer() const {
  return std::dynamic_pointer_cast<Offers::OfferData>(LastData());
}

void SimpleOfferContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  UI::BaseDataContainer::Initialize(data);
  // Data of another type leaves the reward view as it was.
  if (auto offer = std::dynamic_pointer_cast<Offers::OfferData>(data))
    if (UI::AbstractDataView* rewardView = _rewardView.Get()) rewardView->Initialize(offer->Reward());
}

void SimpleOfferContainer::HandleConfirmButtonClick() {
  if (auto offer = BoundOffer()) OnOfferConfirmed.Raise(offer);
}

void SimpleOfferContainer::HandleRejectButtonClick() {
  if (auto offer = BoundOffer()) OnOfferRejected.Raise(offer);
}

void SimpleOfferContainer::OnEnable() {
  UI::BaseDataContainer::OnEnable();
  // A token value of 0 means not subscribed, so a repeated enable adds no second handler. The
  // lambda calls a virtual method, so a derived class's override receives the press.
  if (Engine::Button* confirm = _confirmButton.Get(); confirm != nullptr && _confirmToken.value == 0)
    _confirmToken = confirm->OnClick.Subscribe([this] { HandleConfirmButtonClick(); });
  if (Engine::Button* reject = _rejectButton.Get(); reject != nullptr && _rejectToken.value == 0)
    _rejectToken = reject->OnClick.Subscribe([this] { HandleRejectButtonClick(); });
}

void SimpleOfferContainer::OnDisable() {
  if (Engine::Button* confirm = _confirmButton.Get(); confirm != nullptr && _confirmToken.value != 0)
    confirm->OnClick.Unsubscribe(_confirmToken);
  if (Engine::Button* reject = _rejectButton.Get(); reject != nullptr && _rejectToken.value != 0)
    reject->OnClick.Unsubscribe(_rejectToken);
  // Clearing both tokens, even when a button no longer resolves, lets the next enable subscribe
  // again.
  _confirmToken = _rejectToken = {};
  UI::BaseDataContainer::OnDisable();
}

void SimpleOfferContainer::Serialize(Engine::JsonArchive& archive) {
  UI::BaseDataContainer::Serialize(archive);
  archive.Field("_confirmButton", _confirmButton);
  archive.Field("_rejectButton", _rejectButton);
  archive.Field("_rewardView", _rewardView);
}

}  // namespace Implementations::Menus
