/*
 * Ties one configured offer to its purchase. Both `Construct` and `OnEnable` lead to `Refresh`,
 * since either may come first: it does nothing before construction, and construction refreshes
 * only when the component is already active. A confirm press starts `Purchase`, which runs as a
 * coroutine guarded by `_isExecuting`.
 */
#include "Menus/Specifics/Offers/ShopOfferContainer.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Offers/Basics/OfferData.h"
#include "Offers/Basics/OffersManager.h"

namespace Implementations::Menus {

void ShopOfferContainer::Construct(Offers::OffersManager& offersManager) {
  _offersManager = &offersManager;
  _isConstructed = true;
  if (IsActiveAndEnabled()) Refresh();
}

void ShopOfferContainer::Refresh() {
  if (!_isConstructed) return;
  if (_offersManager->CheckExecution(_offerId)) {  // a one-time offer already bought
    if (Engine::GameObject* container = _container.Get()) container->SetActive(false);
    return;
  }
  const auto offer = _offersManager->GetOfferData(_offerId);
  if (!offer) Engine::Log::Error("A shop offer names the offer '{}', which the offers config lacks", _offerId);
  Initialize(offer);
}

void ShopOfferContainer::OnEnable() {
  SimpleOfferContainer::OnEnable();
  Refresh();
}

void ShopOfferContainer::HandleConfirmButtonClick() { Purchase().Forget(); }

Engine::Task<> ShopOfferContainer::Purchase() {
  const auto offer = BoundOffer();
  if (!offer || !_isConstructed || _isExecuting) co_return;
  _isExecuting = true;  // a second confirm while this purchase runs buys nothing
  // The qualified call raises `OnOfferConfirmed`; an unqualified one would reach the override,
  // whose new `Purchase` ends at the flag without raising it.
  SimpleOfferContainer::HandleConfirmButtonClick();
  // The component may be gone when the await resumes, so members are touched only after this
  // handle still resolves.
  const Engine::ComponentHandle<ShopOfferContainer> self(this);
  bool bought = false;
  try {
    bought = co_await _offersManager->TryExecute(offer);
  } catch (...) {
    // Without this reset a failed purchase would block every later confirm.
    if (self.Get() != nullptr) _isExecuting = false;
    throw;
  }
  if (self.Get() == nullptr) co_return;
  _isExecuting = false;
  Engine::Log::Info("The shop offer '{}' {}", _offerId, bought ? "is bought" : "could not be bought");
  if (bought)
    if (Engine::GameObject* container = _container.Get()) container->SetActive(false);
}

void ShopOfferContainer::Serialize(Engine::JsonArchive& archive) {
  SimpleOfferContainer::Serialize(archive);
  archive.Field("_container", _container);
  archive.Field("_offerId", _offerId);
}

}  // namespace Implementations::Menus
