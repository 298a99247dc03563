/*
 * Compares an offered item with the one worn in the same kind of slot and, on request, wears the
 * offered one. Initialize keeps the offered item, looks up its worn counterpart and fills both
 * cards and labels; it has to follow Construct, which supplies the managers for those lookups. The
 * equip button passes through a guard into the Equip coroutine, which picks the slot from the
 * item's data, equips and hides the popup a frame later. Button handlers live from OnEnable to
 * OnDisable.
 */
#include "InventoryUI/Specifics/EquipItemPopup.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::InventoryUI {

namespace {

void SetText(const Engine::ComponentHandle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.Get()) text->SetText(value);
}

}  // namespace

void EquipItemPopup::Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Gear::StatsManager> statsManager,
                               std::shared_ptr<Items::ItemsManager> itemsManager,
                               std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                               std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager) {
  _uiManager = std::move(uiManager);
  _itemsManager = std::move(itemsManager);
  _equipmentsManager = std::move(equipmentsManager);
  // The stat texts share the items manager, so it is copied from the member; the other two
  // managers are moved because the popup keeps no reference to them itself.
  _statTexts.Construct(_itemsManager, std::move(equipmentsUpgradeManager), std::move(statsManager));
}

void EquipItemPopup::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  // This is the only place the guard is released, so without it a popup instance shown a second
  // time would ignore its equip button.
  _equipping.End();
  // Null or data of another type gives a null offered item. The lookup is then skipped, the worn
  // card is hidden and an equip press merely closes the popup.
  _newItem = std::dynamic_pointer_cast<Items::Item>(data);
  // Cleared before the lookup so that a failure at any step below reads as nothing worn instead of
  // keeping the item of an earlier opening.
  _lastData = nullptr;
  if (_newItem && _itemsManager && _equipmentsManager)
    if (const auto itemData = _itemsManager->GetItemData(_newItem->DataId()))
      if (const auto kind = itemData->GetAttribute<Fundamentals::StaticsTag, Items::EquipmentTypeAttribute>())
        _lastData = _equipmentsManager->GetEquippedItemByType(*kind);
  UI::BaseDataContainer* current = _currentItemContainer.Get();
  if (!_lastData) {
    if (current != nullptr) current->GetGameObject().SetActive(false);
  } else {
    if (current != nullptr) {
      current->Initialize(_lastData);
      current->GetGameObject().SetActive(true);
    }
    SetText(_statValueText, _statTexts.WornStatText(*_lastData));
  }
  if (UI::BaseDataContainer* offered = _newItemContainer.Get()) offered->Initialize(_newItem);
  UpdateStatsViews();
}

void EquipItemPopup::UpdateStatsViews() {
  if (!_newItem) return;
  SetText(_newStatValueText, _statTexts.StatText(*_newItem, _statTexts.StatOf(*_newItem)));
}

void EquipItemPopup::EquipClickHandler() {
  if (!_equipping.TryBegin()) return;  // the first press stands until the popup is offered an item again
  Equip().Forget();
}

Engine::Task<> EquipItemPopup::Equip() {
  const auto item = _newItem;
  const auto data = item && _itemsManager ? _itemsManager->GetItemData(item->DataId()) : nullptr;
  // Stays null for an item of no equipment kind. The tests below stop at the first match: data
  // with a hat attribute fails the weapon and armor tests and ends with the hat slot.
  const Fundamentals::AttributeClass* slot = nullptr;
  if (data) {
    if (data->GetAttribute<Fundamentals::StaticsTag, Items::WeaponTypeAttribute>())
      slot = &Gear::MainWeaponAttribute::StaticClass();
    else if (data->GetAttribute<Fundamentals::StaticsTag, Items::ArmorTypeAttribute>())
      slot = &Gear::ArmorAttribute::StaticClass();
    else if (data->GetAttribute<Fundamentals::StaticsTag, Items::HatTypeAttribute>())
      slot = &Gear::HatAttribute::StaticClass();
    else if (data->GetAttribute<Fundamentals::StaticsTag, Items::BagTypeAttribute>())
      slot = &Gear::BagAttribute::StaticClass();
  }
  if (slot != nullptr && _equipmentsManager) {
    Engine::Log::Info("The player equips {} from the equip popup", item->DataId());
    // The owned item is named by its unique id here; its data id serves for the definition lookup
    // and the log.
    _equipmentsManager->EquipItem(*slot, item->UniqueId());
  }
  // The hide runs in the next Update frame, after the click call has returned, and it happens even
  // when no slot was found.
  co_await Engine::NextFrame(Engine::FramePhase::Update, {});
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void EquipItemPopup::CloseClickHandler() {
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void EquipItemPopup::OnEnable() {
  AbstractScreen::OnEnable();
  // Both handlers capture this, so OnDisable has to drop them before the popup can go away.
  _buttons.Subscribe({{_closeButton, [this] { CloseClickHandler(); }}, {_equipButton, [this] { EquipClickHandler(); }}});
}

void EquipItemPopup::OnDisable() {
  _buttons.Unsubscribe();
  AbstractScreen::OnDisable();
}

void EquipItemPopup::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_closeButton", _closeButton);
  archive.Field("_equipButton", _equipButton);
  archive.Field("_currentItemContainer", _currentItemContainer);
  archive.Field("_newItemContainer", _newItemContainer);
  archive.Field("_statValueText", _statValueText);
  archive.Field("_newStatValueText", _newStatValueText);
}

}  // namespace Implementations::InventoryUI
