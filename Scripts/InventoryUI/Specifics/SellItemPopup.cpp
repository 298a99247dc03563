/*
 * Runs the sell dialogue from confirmation to result. Init prepares an opening: it resets the
 * one-sale flag, shows the warning view and starts a coroutine that adds the rows one after
 * another. A sell press swaps the views and awaits the service, whose events fill in the refund
 * total and the scroll rows while the popup is enabled. The row-building coroutines compare
 * _generation with the value they started with after an await, and Init and OnDisable advance it,
 * so a superseded one stops.
 */
#include "InventoryUI/Specifics/SellItemPopup.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "InventoryUI/Basics/SellDuplicatesService.h"
#include "InventoryUI/Specifics/ScrollItemContainer.h"
#include "InventoryUI/Specifics/SoldItemContainer.h"
#include "Items/Basics/Item.h"
#include "Rewards/Specifics/ItemReward.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::InventoryUI {

namespace {
void SetActive(const Engine::ObjectHandle& handle, bool active) {
  // A handle that resolves to no object is skipped, so a missing container does not stop the other
  // from switching.
  if (Engine::GameObject* object = handle.Get()) object->SetActive(active);
}
}  // namespace

void SellItemPopup::Construct(std::shared_ptr<UI::UiManager> uiManager,
                              std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                              std::shared_ptr<SellDuplicatesService> sellDuplicatesService) {
  _uiManager = std::move(uiManager);
  _inventoriesManager = std::move(inventoriesManager);
  _sellDuplicatesService = std::move(sellDuplicatesService);
}

void SellItemPopup::Init() {
  _hasSold = false;
  SwitchContainers(ContainerType::Warning);
  // The increment comes first, so the new build carries the current number and a build still
  // waiting from an earlier call finds its own number outdated.
  BuildSoldList(++_generation).Forget();
}

void SellItemPopup::SwitchContainers(ContainerType type) {
  switch (type) {
    case ContainerType::Warning:
      SetActive(_popupContainer, false);
      SetActive(_warningContainer, true);
      return;
    case ContainerType::Popup:
      SetActive(_popupContainer, true);
      SetActive(_warningContainer, false);
      return;
  }
  // Reached only by a value outside the enum, since both cases return.
  throw std::out_of_range("type");
}

Engine::Task<> SellItemPopup::BuildSoldList(int generation) {
  // Rows of an earlier build go first, so a second Init does not list the same items twice.
  HideSoldItems();
  if (!_uiManager || !_sellDuplicatesService || !_inventoriesManager) co_return;
  _isBuildingList = true;
  // A vector with a linear search keeps the service's order, which a map would not: items A, B, A
  // become A with 2 and B with 1.
  std::vector<std::pair<std::string, int>> counts;  // data id and count, in order of first appearance
  for (const auto& item : _sellDuplicatesService->GetItemsToSell()) {
    auto same = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == item->DataId(); });
    if (same == counts.end())
      counts.emplace_back(item->DataId(), 1);
    else
      ++same->second;
  }
  for (const auto& [dataId, count] : counts) {
    Engine::ComponentHandle<SoldItemContainer> row = co_await _uiManager->ShowUiElement<SoldItemContainer>(5);
    // The await may resume after another Init or OnDisable. The row just obtained is not in
    // _soldItems yet, so HideSoldItems could not have reached it and it is hidden here.
    // _isBuildingList is left alone, because it now belongs to the newer build or was cleared by
    // OnDisable.
    if (generation != _generation) {  // the popup was opened again or closed meanwhile
      _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(row.Get()));
      co_return;
    }
    SoldItemContainer* shown = row.Get();
    if (shown == nullptr) continue;
    if (Engine::RectTransform* parent = _soldItemsParent.Get())
      shown->GetTransform().SetParent(&parent->GetTransform(), false);
    // One inventory item of the kind stands for the whole group, and the count label tells how
    // many there are.
    shown->Initialize(_inventoriesManager->GetItemByDataId(dataId), count);
    _soldItems.push_back(row);
  }
  // Sets x to half the parent's current width and keeps y: a width of 600 gives x = 300. It runs
  // after the loop, when the rows have been attached.
  if (Engine::RectTransform* parent = _soldItemsParent.Get())
    parent->SetAnchoredPosition({parent->Rect().width / 2.0f, parent->AnchoredPosition().y});
  _isBuildingList = false;
  std::string listed;
  for (const auto& [dataId, count] : counts) listed += (listed.empty() ? "" : ", ") + dataId + " x" + std::to_string(count);
  Engine::Log::Info("The sell popup lists {}", listed.empty() ? std::string("nothing") : listed);
}

void SellItemPopup::SellClickHandler() {
  // The flag is set before Sell starts, so a second press during the awaited sale returns here;
  // Init clears it for the next opening.
  if (_hasSold || !_sellDuplicatesService) return;  // one sale per opening
  _hasSold = true;
  Sell().Forget();
}

Engine::Task<> SellItemPopup::Sell() {
  // The result view is switched on before the sale is awaited, while OnDuplicatesSold waits until
  // SellItems has completed.
  SwitchContainers(ContainerType::Popup);
  co_await _sellDuplicatesService->SellItems();
  OnDuplicatesSold.Raise();
}

Engine::Task<> SellItemPopup::ShowScrolls(std::vector<std::shared_ptr<Rewards::ItemReward>> scrolls) {
  if (!_uiManager) co_return;
  // Remembers the opening these scrolls belong to; this method does not advance the number, so it
  // does not cancel a list build.
  const int generation = _generation;
  for (const auto& scroll : scrolls) {
    Engine::ComponentHandle<ScrollItemContainer> row = co_await _uiManager->ShowUiElement<ScrollItemContainer>(5);
    ScrollItemContainer* shown = row.Get();
    if (shown == nullptr) continue;
    if (generation != _generation) {
      _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(shown));
      co_return;
    }
    if (Engine::Transform* parent = _scrollsContainer.Get()) shown->GetTransform().SetParent(parent, false);
    shown->Initialize(scroll);
  }
}

void SellItemPopup::ClaimClickHandler() {
  if (!_hasSold) return;  // the result view is not up yet
  // Raised before the hide request, so listeners hear of the claim before the popup is told to
  // close. Cancel hides without raising it.
  OnClaimButtonClicked.Raise();
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void SellItemPopup::CancelClickHandler() {
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void SellItemPopup::HideSoldItems() {
  for (const auto& row : _soldItems)
    if (_uiManager && row.Get() != nullptr) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(row.Get()));
  // Cleared even when a row's handle no longer resolves, so SoldItems does not keep stale handles.
  _soldItems.clear();
}

void SellItemPopup::OnEnable() {
  AbstractScreen::OnEnable();
  if (_sellDuplicatesService) {
    _scrollsToken = _sellDuplicatesService->OnScrollInstantiated.Subscribe(
        [this](const std::vector<std::shared_ptr<Rewards::ItemReward>>& scrolls) { ShowScrolls(scrolls).Forget(); });
    _rewardToken = _sellDuplicatesService->OnGetRewardValue.Subscribe([this](int total) {
      if (Engine::Text* text = _rewardText.Get()) text->SetText(std::to_string(total));
    });
  }
  if (Engine::Button* button = _claimButton.Get()) _claimToken = button->OnClick.Subscribe([this] { ClaimClickHandler(); });
  if (Engine::Button* button = _canselButton.Get()) _cancelToken = button->OnClick.Subscribe([this] { CancelClickHandler(); });
  if (Engine::Button* button = _sellButton.Get()) _sellToken = button->OnClick.Subscribe([this] { SellClickHandler(); });
}

void SellItemPopup::OnDisable() {
  if (_sellDuplicatesService) {
    _sellDuplicatesService->OnScrollInstantiated.Unsubscribe(_scrollsToken);
    _sellDuplicatesService->OnGetRewardValue.Unsubscribe(_rewardToken);
  }
  if (Engine::Button* button = _claimButton.Get()) button->OnClick.Unsubscribe(_claimToken);
  if (Engine::Button* button = _canselButton.Get()) button->OnClick.Unsubscribe(_cancelToken);
  if (Engine::Button* button = _sellButton.Get()) button->OnClick.Unsubscribe(_sellToken);
  _scrollsToken = _rewardToken = _claimToken = _cancelToken = _sellToken = {};
  ++_generation;  // a list still being built stops
  // A stopped build returns without touching this flag, so it is cleared here.
  _isBuildingList = false;
  HideSoldItems();
  AbstractScreen::OnDisable();
}

void SellItemPopup::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  // The quoted names are the keys the content uses, "_canselButton" included, so a rename here has
  // to be matched there.
  archive.Field("_claimButton", _claimButton);
  archive.Field("_sellButton", _sellButton);
  archive.Field("_canselButton", _canselButton);
  archive.Field("_rewardText", _rewardText);
  archive.Field("_scrollsContainer", _scrollsContainer);
  archive.Field("_popupContainer", _popupContainer);
  archive.Field("_warningContainer", _warningContainer);
  archive.Field("_soldItemsParent", _soldItemsParent);
}

}  // namespace Implementations::InventoryUI
