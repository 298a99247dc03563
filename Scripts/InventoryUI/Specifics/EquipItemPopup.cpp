#include "InventoryUI/Specifics/EquipItemPopup.h"

#include <cmath>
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
#include "Gear/Basics/UpgradeValues.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::InventoryUI {

namespace {

// The "0" number format: the nearest whole number, halves away from zero.
std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::round(value))); }

void SetText(const Engine::ComponentHandle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.Get()) text->SetText(value);
}

}  // namespace

void EquipItemPopup::Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Gear::StatsManager> statsManager,
                               std::shared_ptr<Items::ItemsManager> itemsManager,
                               std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                               std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager) {
  _uiManager = std::move(uiManager);
  _statsManager = std::move(statsManager);
  _itemsManager = std::move(itemsManager);
  _equipmentsManager = std::move(equipmentsManager);
  _equipmentsUpgradeManager = std::move(equipmentsUpgradeManager);
}

float EquipItemPopup::StatOf(const Items::Item& item) const {
  if (!_equipmentsUpgradeManager || !_equipmentsUpgradeManager->GetUpgradeData(item.DataId())) return 0.0f;
  return _equipmentsUpgradeManager->GetUpgradeValues(item).StatValue();
}

bool EquipItemPopup::IsBag(const Items::Item& item) const {
  const auto data = _itemsManager ? _itemsManager->GetItemData(item.DataId()) : nullptr;
  return data && data->GetAttribute<Fundamentals::StaticsTag, Items::BagTypeAttribute>();
}

void EquipItemPopup::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  _isEquipping = false;
  _newItem = std::dynamic_pointer_cast<Items::Item>(data);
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
    SetText(_statValueText, IsBag(*_lastData) && _statsManager ? _statsManager->GetBagModifierInPercentString()
                                                               : WholeNumber(StatOf(*_lastData)));
  }
  if (UI::BaseDataContainer* offered = _newItemContainer.Get()) offered->Initialize(_newItem);
  UpdateStatsViews();
}

void EquipItemPopup::UpdateStatsViews() {
  if (!_newItem) return;
  const float stat = StatOf(*_newItem);
  SetText(_newStatValueText, IsBag(*_newItem) ? WholeNumber((stat - 1.0f) * 100.0f) + "%" : WholeNumber(stat));
}

void EquipItemPopup::EquipClickHandler() {
  if (_isEquipping) return;  // the first press stands until the popup is offered an item again
  _isEquipping = true;
  Equip().Forget();
}

Engine::Task<> EquipItemPopup::Equip() {
  const auto item = _newItem;
  const auto data = item && _itemsManager ? _itemsManager->GetItemData(item->DataId()) : nullptr;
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
    _equipmentsManager->EquipItem(*slot, item->UniqueId());
  }
  co_await Engine::NextFrame(Engine::FramePhase::Update, {});
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void EquipItemPopup::CloseClickHandler() {
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void EquipItemPopup::OnEnable() {
  AbstractScreen::OnEnable();
  if (Engine::Button* button = _closeButton.Get(); button != nullptr && _closeToken.value == 0)
    _closeToken = button->OnClick.Subscribe([this] { CloseClickHandler(); });
  if (Engine::Button* button = _equipButton.Get(); button != nullptr && _equipToken.value == 0)
    _equipToken = button->OnClick.Subscribe([this] { EquipClickHandler(); });
}

void EquipItemPopup::OnDisable() {
  if (Engine::Button* button = _closeButton.Get()) button->OnClick.Unsubscribe(_closeToken);
  if (Engine::Button* button = _equipButton.Get()) button->OnClick.Unsubscribe(_equipToken);
  _closeToken = _equipToken = {};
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
