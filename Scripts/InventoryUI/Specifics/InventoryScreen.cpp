/*
 * Keeps the inventory view in step with the player's items. Enabling the screen draws slots,
 * scrolls, stats and the item list, and only then subscribes to buttons and manager events, whose
 * handlers redraw the parts they affect. The item and scroll lists are built row by row across
 * awaits, so each has a generation counter that lets a newer rebuild stop an older one. Disabling
 * ends the subscriptions, including those on the sell popup.
 */
#include "InventoryUI/Specifics/InventoryScreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Attributes/ItemTypeAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Game/Basics/Constants.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "InventoryUI/Basics/SellDuplicatesService.h"
#include "InventoryUI/Basics/SortingItemsService.h"
#include "InventoryUI/Specifics/EquipmentSlotContainer.h"
#include "InventoryUI/Specifics/InventoryItemContainer.h"
#include "InventoryUI/Specifics/ScrollItemContainer.h"
#include "InventoryUI/Specifics/SellItemPopup.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "UI/Basics/UiManager.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::InventoryUI {

namespace {

constexpr int kRowsLayer = 5;
constexpr int kPopupLayer = 10;

Engine::ComponentHandle<Engine::Component> AsComponent(Engine::Component* component) {
  return Engine::ComponentHandle<Engine::Component>(component);
}

// The label names the order in use, not the one the next click selects.
const char* SortingLabel(InventorySortingType type) {
  return type == InventorySortingType::Quality ? "QUALITY" : "CLASS";
}

}  // namespace

void InventoryScreen::Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Units::UnitsManager> unitsManager,
                                std::shared_ptr<Gear::StatsManager> statsManager,
                                std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager,
                                std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                                std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                                std::shared_ptr<SortingItemsService> sortingItemsService,
                                std::shared_ptr<SellDuplicatesService> sellDuplicatesService) {
  _uiManager = std::move(uiManager);
  _unitsManager = std::move(unitsManager);
  _statsManager = std::move(statsManager);
  _equipmentsUpgradeManager = std::move(equipmentsUpgradeManager);
  _equipmentsManager = std::move(equipmentsManager);
  _inventoriesManager = std::move(inventoriesManager);
  _sortingItemsService = std::move(sortingItemsService);
  _sellDuplicatesService = std::move(sellDuplicatesService);
}

void InventoryScreen::OnEnable() {
  AbstractScreen::OnEnable();
  Engine::Log::Info("The inventory screen is shown");
  _isInitialized = false;
  if (Engine::Text* text = _sortingButtonText.Get()) text->SetText(SortingLabel(_sortingType));
  Enable().Forget();
}

Engine::Task<> InventoryScreen::Enable() {
  UpdateSlots();
  // Not awaited, so the scroll rows and the item rows fill side by side.
  UpdateScrolls().Forget();
  UpdateStats();
  co_await UpdateItems();
  // In that case OnDisable has already released its tokens, and subscribing now would leave live
  // handlers on a hidden screen.
  if (!GetGameObject().ActiveInHierarchy()) co_return;  // hidden while the list was built
  // If the screen is hidden and shown again during the await, two runs of Enable can get here. The
  // zero-token tests let just the first one subscribe, so a click is not handled twice.
  if (Engine::Button* button = _sortingButton.Get(); button != nullptr && _sortingToken.value == 0)
    _sortingToken = button->OnClick.Subscribe([this] { SortingClickHandler(); });
  if (Engine::Button* button = _equipBestButton.Get(); button != nullptr && _equipBestToken.value == 0)
    _equipBestToken = button->OnClick.Subscribe([this] { EquipBestClickHandler(); });
  if (Engine::Button* button = _sellDuplicatesButton.Get(); button != nullptr && _sellToken.value == 0)
    _sellToken = button->OnClick.Subscribe([this] { SellDuplicatesClickHandler(); });
  // Of the added item only the data id matters. Bucks and scrolls redraw the slots because that
  // repeats each filled slot's check for the level-up icon.
  if (_inventoriesManager && _itemAddedToken.value == 0)
    _itemAddedToken = _inventoriesManager->OnItemAddedByDataId.Subscribe(
        [this](const std::string&, const std::string& dataId, int) {
          if (dataId == Game::Constants::BucksId ||
              std::find(Game::Constants::ScrollsIds.begin(), Game::Constants::ScrollsIds.end(), dataId) !=
                  Game::Constants::ScrollsIds.end())
            UpdateSlots();
        });
  // A change of worn items touches everything but the scrolls: the list must also be rebuilt,
  // because it leaves out what is worn.
  if (_equipmentsManager && _equippedToken.value == 0)
    _equippedToken = _equipmentsManager->OnItemEquipped.Subscribe([this](Gear::EquipmentAttribute&) {
      UpdateSlots();
      UpdateButtons();
      UpdateItems().Forget();
      UpdateStats();
    });
  // The slots are not redrawn here because each one listens to OnUpgraded itself.
  if (_equipmentsUpgradeManager && _upgradedToken.value == 0)
    _upgradedToken = _equipmentsUpgradeManager->OnUpgraded.Subscribe([this] {
      UpdateStats();
      UpdateScrolls().Forget();
    });
  _isInitialized = true;
  co_await Engine::NextFrame(Engine::FramePhase::Update, {});
  UpdateButtons();
}

void InventoryScreen::OnDisable() {
  if (Engine::Button* button = _sortingButton.Get()) button->OnClick.Unsubscribe(_sortingToken);
  if (Engine::Button* button = _equipBestButton.Get()) button->OnClick.Unsubscribe(_equipBestToken);
  if (Engine::Button* button = _sellDuplicatesButton.Get()) button->OnClick.Unsubscribe(_sellToken);
  if (_inventoriesManager) _inventoriesManager->OnItemAddedByDataId.Unsubscribe(_itemAddedToken);
  if (_equipmentsManager) _equipmentsManager->OnItemEquipped.Unsubscribe(_equippedToken);
  if (_equipmentsUpgradeManager) _equipmentsUpgradeManager->OnUpgraded.Unsubscribe(_upgradedToken);
  // Cleared tokens are what lets the next Enable subscribe again.
  _sortingToken = _sellToken = _equipBestToken = _itemAddedToken = _equippedToken = _upgradedToken = {};
  // The sell popup is a separate element and its handlers capture this screen, so they must end
  // with it.
  EndSellPopupSubscriptions();
  _isInitialized = false;
  AbstractScreen::OnDisable();
}

// Finds the item's kind through its data and hands the item to the slots that take that kind. An
// item with no data or no kind is ignored.
void InventoryScreen::ShowInSlots(const std::shared_ptr<Items::Item>& item) {
  if (!item || !_inventoriesManager) return;
  const auto data = _inventoriesManager->GetItemData(item->UniqueId());
  const auto type = data ? data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ItemTypeAttribute>() : nullptr;
  if (!type) return;
  // The loop does not stop at a match, so two slots of the same kind would both show the item.
  for (const auto& handle : _slotContainers)
    if (EquipmentSlotContainer* slot = handle.Get(); slot != nullptr && slot->Takes(*type)) slot->Initialize(item);
}

void InventoryScreen::UpdateSlots() {
  if (!_equipmentsManager) return;
  // Only slots that match a worn item are written; the others keep their present look.
  for (const auto& item : _equipmentsManager->GetEquippedItems()) ShowInSlots(item);
}

// Health is the player unit's own value plus the equipment's, with a missing part counting as
// zero. The two figures round differently: a health of 12.5 shows as 12 and 13.5 as 14, while a
// combat power of 13.9 is cut to 13.
void InventoryScreen::UpdateStats() {
  float health = 0.0f;
  if (_unitsManager)
    if (const auto player = _unitsManager->GetUnitData("Player"))
      if (const auto attribute = player->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>())
        health = attribute->Value();
  if (_statsManager) health += static_cast<float>(_statsManager->GetEquipmentHp());
  // std::nearbyint takes halves to the even neighbour in the default rounding mode.
  if (Engine::Text* text = _healthPointsText.Get())
    text->SetText(std::to_string(static_cast<long long>(std::nearbyint(health))));
  if (Engine::Text* text = _combatPowerText.Get(); text != nullptr && _statsManager)
    text->SetText(std::to_string(static_cast<long long>(std::trunc(_statsManager->GetDpsWithModifiers()))));
}

void InventoryScreen::EquipBestClickHandler() {
  // Asked again at the click because the button's state is only as fresh as the last
  // UpdateButtons. The redraw is left to the OnItemEquipped handler.
  if (!_equipmentsManager || !_equipmentsManager->CanEquipBestItems()) return;
  Engine::Log::Info("The player equips the best items");
  _equipmentsManager->EquipBestItems();
}

Engine::Task<> InventoryScreen::UpdateItems() {
  // Marks this run as the current one. Say run 1 is waiting for a row when a sort click starts run
  // 2: the counter becomes 2, and run 1 resumes, finds 1 against 2, hides its row and ends.
  const int generation = ++_itemsGeneration;
  if (!_uiManager || !_inventoriesManager || !_sortingItemsService) co_return;
  // Also clears away rows that an interrupted run had already placed.
  _uiManager->HideAllUiElements<InventoryItemContainer>();
  const auto owned = _inventoriesManager->GetItems<Items::EquipmentTypeAttribute>();
  std::vector<std::shared_ptr<Items::Item>> sorted;
  switch (_sortingType) {
    case InventorySortingType::Quality:
      sorted = _sortingItemsService->SortByQuality(owned);
      break;
    case InventorySortingType::Class:
      sorted = _sortingItemsService->SortByClass(owned);
      break;
    default:
      throw std::out_of_range("type");
  }
  // Nothing suspends between the counter step and this line, and an outdated run leaves before it
  // adds a row, so the list holds rows of the current run only.
  _itemsContainers.clear();
  std::string listed;
  for (const auto& item : sorted) {
    // Worn items appear in the slots, so they are left out of the list.
    if (_equipmentsManager && _equipmentsManager->IsContainedInEquipment(*item)) continue;
    // Rows are awaited one at a time, which keeps them arriving in sorted order.
    Engine::ComponentHandle<InventoryItemContainer> row =
        co_await _uiManager->ShowUiElement<InventoryItemContainer>(kRowsLayer);
    if (generation != _itemsGeneration) {  // a newer rebuild owns the list now
      // This row arrived after the newer run had hidden the old ones, so it has to be hidden here
      // or it would stay on screen.
      _uiManager->HideUiElement(AsComponent(row.Get()));
      co_return;
    }
    InventoryItemContainer* shown = row.Get();
    if (shown == nullptr) continue;
    if (Engine::Transform* parent = _itemsContainer.Get()) shown->GetTransform().SetParent(parent, false);
    shown->Initialize(item);
    _itemsContainers.push_back(row);
    listed += (listed.empty() ? "" : ", ") + item->DataId();
  }
  Engine::Log::Info("The inventory lists {} items by {}: {}", _itemsContainers.size(), SortingLabel(_sortingType),
                    listed.empty() ? std::string("none") : listed);
}

Engine::Task<> InventoryScreen::UpdateScrolls() {
  // A separate counter from the item list's, so that rebuilding one list does not cancel the
  // other.
  const int generation = ++_scrollsGeneration;
  if (!_uiManager || !_inventoriesManager) co_return;
  _uiManager->HideAllUiElements<ScrollItemContainer>();
  for (const auto& item : _inventoriesManager->GetItems<Items::ScrollTypeAttribute>()) {
    // A scroll stack that has run down to zero can still be among the items and gets no row.
    if (!item || item->Amount() == 0) continue;
    Engine::ComponentHandle<ScrollItemContainer> row = co_await _uiManager->ShowUiElement<ScrollItemContainer>(kRowsLayer);
    if (generation != _scrollsGeneration) {
      // As in UpdateItems, a late row is missed by the newer run's hiding and must be removed by
      // its own run.
      _uiManager->HideUiElement(AsComponent(row.Get()));
      co_return;
    }
    ScrollItemContainer* shown = row.Get();
    if (shown == nullptr) continue;
    if (Engine::Transform* parent = _scrollsContainer.Get()) shown->GetTransform().SetParent(parent, false);
    shown->Initialize(item);
  }
}

// A missing manager or service counts as nothing to do and greys out its button. The click
// handlers repeat the same checks.
void InventoryScreen::UpdateButtons() {
  const bool canEquip = _equipmentsManager && _equipmentsManager->CanEquipBestItems();
  if (Engine::Button* button = _equipBestButton.Get()) button->SetIsInteractable(canEquip);
  const bool canSell = _sellDuplicatesService && _sellDuplicatesService->CanSellItems();
  if (Engine::Button* button = _sellDuplicatesButton.Get()) button->SetIsInteractable(canSell);
}

void InventoryScreen::SortingClickHandler() {
  switch (_sortingType) {
    case InventorySortingType::Quality:
      _sortingType = InventorySortingType::Class;
      break;
    case InventorySortingType::Class:
      _sortingType = InventorySortingType::Quality;
      break;
    default:
      throw std::out_of_range("the sort order");
  }
  if (Engine::Text* text = _sortingButtonText.Get()) text->SetText(SortingLabel(_sortingType));
  // The rebuild reads the new order before its first await and makes any rebuild still running in
  // the old order outdated. The order itself is not reset on disable, so it holds when the same
  // screen is shown again.
  UpdateItems().Forget();
}

void InventoryScreen::SellDuplicatesClickHandler() {
  // The flag covers the wait for the popup, when a second click would otherwise open it again.
  if (_isOpeningSellPopup || !_sellDuplicatesService || !_sellDuplicatesService->CanSellItems()) return;
  OpenSellPopup().Forget();
}

Engine::Task<> InventoryScreen::OpenSellPopup() {
  _isOpeningSellPopup = true;
  const Engine::ComponentHandle<SellItemPopup> popup = co_await _uiManager->ShowUiElement<SellItemPopup>(kPopupLayer);
  // Lowered before the null test, so a popup that did not appear does not block later clicks.
  _isOpeningSellPopup = false;
  SellItemPopup* shown = popup.Get();
  if (shown == nullptr) co_return;
  // The popup closes through the UI manager, which plays no hide animation: the last
  // opening's subscriptions end here rather than at an end-of-animation event.
  EndSellPopupSubscriptions();
  // Stored only after the call above, which needs the previous handle to release the previous
  // tokens.
  _sellItemPopup = popup;
  // A claim refreshes the scroll rows, whereas a sale below rebuilds the item list; both can
  // change what the buttons allow.
  _claimToken = shown->OnClaimButtonClicked.Subscribe([this] {
    UpdateScrolls().Forget();
    UpdateButtons();
  });
  _soldToken = shown->OnDuplicatesSold.Subscribe([this] {
    UpdateItems().Forget();
    UpdateButtons();
  });
  // Comes last so that an event raised during Init would already find both handlers in place.
  shown->Init();
}

// Runs before each new subscription and on disable. With no popup left it just clears the tokens
// and the handle.
void InventoryScreen::EndSellPopupSubscriptions() {
  if (SellItemPopup* popup = _sellItemPopup.Get()) {
    popup->OnClaimButtonClicked.Unsubscribe(_claimToken);
    popup->OnDuplicatesSold.Unsubscribe(_soldToken);
  }
  _claimToken = _soldToken = {};
  _sellItemPopup = {};
}

void InventoryScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_sellDuplicatesButton", _sellDuplicatesButton);
  archive.Field("_sortingButton", _sortingButton);
  archive.Field("_equipBestButton", _equipBestButton);
  archive.Field("_sortingButtonText", _sortingButtonText);
  archive.Field("_combatPowerText", _combatPowerText);
  archive.Field("_healthPointsText", _healthPointsText);
  archive.Field("_slotContainers", _slotContainers);
  archive.Field("_itemsContainer", _itemsContainer);
  archive.Field("_scrollsContainer", _scrollsContainer);
  // The sort order comes from content too, so a screen can start in either order; the label is
  // written from it in OnEnable.
  archive.Field("_sortingType", _sortingType);
}

}  // namespace Implementations::InventoryUI
