/*
 * Turns a click on an inventory row into an equip popup for the row's item. The click handler
 * starts a coroutine that waits for the popup and then initializes it, with a flag that blocks
 * further clicks in between; enabling the row clears that flag.
 */
#include "InventoryUI/Specifics/InventoryItemContainer.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "InventoryUI/Specifics/EquipItemPopup.h"
#include "UI/Basics/UiManager.h"

namespace Implementations::InventoryUI {

namespace {
constexpr int kPopupLayer = 10;
}

void InventoryItemContainer::EquipClickHandler() {
  if (_isOpening || !_uiManager || !_lastData) return;
  OpenEquipPopup().Forget();
}

Engine::Task<> InventoryItemContainer::OpenEquipPopup() {
  _isOpening = true;
  // Taken before the await, since the row may be given another item by the time the popup arrives.
  const auto item = _lastData;
  const Engine::ComponentHandle<EquipItemPopup> popup = co_await _uiManager->ShowUiElement<EquipItemPopup>(kPopupLayer);
  _isOpening = false;
  if (EquipItemPopup* shown = popup.Get()) shown->Initialize(item);
}

void InventoryItemContainer::OnEnable() {
  BaseDataContainer::OnEnable();
  _isOpening = false;
  if (Engine::Button* button = _equipButton.Get(); button != nullptr && _equipToken.value == 0)
    _equipToken = button->OnClick.Subscribe([this] { EquipClickHandler(); });
}

void InventoryItemContainer::OnDisable() {
  if (Engine::Button* button = _equipButton.Get()) button->OnClick.Unsubscribe(_equipToken);
  // A zero token is what allows the next OnEnable to subscribe again.
  _equipToken = {};
  BaseDataContainer::OnDisable();
}

void InventoryItemContainer::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_equipButton", _equipButton);
}

}  // namespace Implementations::InventoryUI
