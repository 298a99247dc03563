/*
 * Binds a shop button to an offer or its alternative, buys the bound offer on a press and then
 * shows the opened case. Binding needs both the offers manager and an enabled container, so
 * Construct and OnEnable each try it and either may come first. Bind and ExecuteOffer are
 * coroutines that can outlast the container, so they hold a handle to it and check that handle
 * before touching members after a wait.
 */
#include "Menus/Specifics/Offers/CaseShopButtonContainer.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Menus/Specifics/RewardScreens/OpenCaseScreen.h"
#include "Offers/Basics/OfferData.h"
#include "Offers/Basics/OffersManager.h"
#include "Offers/Specifics/Attributes/AlternativeOfferAttribute.h"
#include "Rewards/Basics/RewardRecords.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::Menus {

void CaseShopButtonContainer::Construct(Offers::OffersManager& offersManager,
                                        std::shared_ptr<UI::UiManager> uiManager) {
  _offersManager = &offersManager;
  _uiManager = std::move(uiManager);
  if (IsActiveAndEnabled() && !_offerId.empty()) Bind(_offersManager->GetOfferData(_offerId)).Forget();
}

Engine::Task<> CaseShopButtonContainer::Bind(std::shared_ptr<Offers::OfferData> offer) {
  if (!offer || _offersManager == nullptr) co_return;
  std::shared_ptr<Offers::OfferData> alternative;
  // The alternative is optional: without the attribute it stays null and the primary offer is
  // bound whatever the check says.
  if (auto attribute = offer->GetAttribute<Fundamentals::StaticsTag, Offers::AlternativeOfferAttribute>())
    alternative = attribute->Value();
  const Engine::ComponentHandle<CaseShopButtonContainer> self(this);
  const bool executable = co_await _offersManager->CheckExecution(offer);
  if (self.Get() == nullptr) co_return;
  // This keeps the primary offer even when the alternative is the one displayed.
  _lastOffer = offer;
  // Executable primary: primary. Not executable with an alternative: alternative. Not executable
  // without one: still the primary.
  Initialize(executable || !alternative ? offer : alternative);
}

void CaseShopButtonContainer::HandleButtonClick() {
  if (!IsInteractable()) return;
  // The press buys what is bound at that moment, which can be the alternative.
  if (auto offer = BoundOffer()) ExecuteOffer(offer).Forget();
}

Engine::Task<> CaseShopButtonContainer::ExecuteOffer(std::shared_ptr<Offers::OfferData> offer) {
  if (!offer || _offersManager == nullptr || !_uiManager) co_return;
  // A second press while a purchase runs, or while the case screen is up, buys nothing.
  if (_isExecuting || _uiManager->ContainsUiElement(typeid(OpenCaseScreen))) co_return;
  // No wait lies between the test above and this line, so a second press cannot slip in between
  // them.
  _isExecuting = true;
  const Engine::ComponentHandle<CaseShopButtonContainer> self(this);
  // Copied to locals because the container may be gone when the purchase returns, while the case
  // still has to be shown.
  Offers::OffersManager* offersManager = _offersManager;
  const std::shared_ptr<UI::UiManager> uiManager = _uiManager;
  bool executed = false;
  try {
    executed = co_await offersManager->TryExecute(offer);
  } catch (...) {
    // A failed purchase has to release the flag before the exception travels on, or the button
    // would refuse later presses.
    if (self.Get() != nullptr) _isExecuting = false;
    throw;
  }
  if (!executed) {
    Engine::Log::Info("The case offer could not be bought");
    if (self.Get() != nullptr) _isExecuting = false;
    co_return;
  }
  // The status of the offer that was executed: the case it opened, primary or alternative.
  const auto status = std::dynamic_pointer_cast<Rewards::CaseRewardStatus>(offersManager->GetRewardStatus(offer));
  const Engine::ComponentHandle<OpenCaseScreen> screen =
      co_await uiManager->ShowUiElement<OpenCaseScreen>(kCaseScreenLayer);
  if (OpenCaseScreen* shown = screen.Get(); shown != nullptr && status) shown->Initialize(*status);
  else Engine::Log::Warning("The case screen could not show the bought case; its rewards were granted all the same");
  if (self.Get() != nullptr) _isExecuting = false;
}

void CaseShopButtonContainer::OnEnable() {
  SimpleOfferContainer::OnEnable();
  if (_offersManager != nullptr && !_offerId.empty()) {
    auto offer = _offersManager->GetOfferData(_offerId);
    if (!offer) Engine::Log::Error("The case-shop button names the offer '{}', which the offers config lacks", _offerId);
    // An unknown id gives a null offer, which Bind ignores, so the button keeps what it had.
    Bind(offer).Forget();
  }
  // The zero token guards against a second subscription, which would handle one release twice.
  if (Engine::Button* button = _button.Get(); button != nullptr && _upToken.value == 0)
    _upToken = button->OnPointerUp.Subscribe([this] { HandleButtonClick(); });
}

void CaseShopButtonContainer::OnDisable() {
  if (Engine::Button* button = _button.Get(); button != nullptr && _upToken.value != 0)
    button->OnPointerUp.Unsubscribe(_upToken);
  _upToken = {};
  SimpleOfferContainer::OnDisable();
}

void CaseShopButtonContainer::Serialize(Engine::JsonArchive& archive) {
  SimpleOfferContainer::Serialize(archive);
  archive.Field("_button", _button);
  // Only the id is stored; the offer is looked up by it at each bind.
  archive.Field("_offerId", _offerId);
}

}  // namespace Implementations::Menus
