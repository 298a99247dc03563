/*
 * Shows one support and sells its next level. Initialize stores the item, passes it to the nested
 * card and then refreshes the stats, the unlock rows and the button, each of which derives the id
 * from the stored item and does nothing without one. A level-up tap runs LevelUpClickHandler,
 * LevelUp and TryUpgrade in turn, then Initialize again with the same item, so the views are
 * redrawn from the new state. Prices, modifiers and unlocks come from the upgrade manager, the
 * base power from the unit that the item's data names.
 */
#include "SupportsUI/Specifics/UpgradeSupportsPopup.h"

#include <cmath>
#include <cstdio>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Gear/Basics/UpgradeData.h"
#include "Gear/Specifics/Attributes/PriceAttributes.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Purchases/Basics/ItemPrice.h"
#include "SupportsUI/Specifics/SupportsEvents.h"
#include "SupportsUI/Specifics/UpgradeSupportSlot.h"
#include "UI/Basics/UiManager.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::SupportsUI {

namespace {

void SetActive(const Engine::ObjectHandle& handle, bool active) {
  if (Engine::GameObject* object = handle.Get()) object->SetActive(active);
}
void SetText(const Engine::ComponentHandle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.Get()) text->SetText(value);
}
// A float in its shortest everyday form: 15 -> "15", 17.5 -> "17.5".
std::string Decimal(float value) {
  // Seven significant digits hide float noise: 17.1f is about 17.1000004 as a double and still
  // prints as "17.1". The longest result, with sign and exponent, fits well within the buffer.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

}  // namespace

void UpgradeSupportsPopup::Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Items::ItemsManager> itemsManager,
                                     std::shared_ptr<Units::UnitsManager> unitsManager,
                                     std::shared_ptr<Events::EventsManager> eventsManager,
                                     std::shared_ptr<Gear::SupportsUpgradeManager> supportsUpgradeManager) {
  _uiManager = std::move(uiManager);
  _itemsManager = std::move(itemsManager);
  _unitsManager = std::move(unitsManager);
  _eventsManager = std::move(eventsManager);
  _supportsUpgradeManager = std::move(supportsUpgradeManager);
}

std::string UpgradeSupportsPopup::DataId() const {
  const auto item = std::dynamic_pointer_cast<Items::Item>(_lastData);
  return item ? item->DataId() : std::string();
}

// Walks from the support's item data to the unit it names and reads that unit's power. A missing
// manager, record or attribute anywhere on the way gives 0, so the stats come out as 0 instead of
// failing.
float UpgradeSupportsPopup::Power() const {
  const auto data = _itemsManager ? _itemsManager->GetItemData(DataId()) : nullptr;
  const auto unit = data ? data->GetAttribute<Fundamentals::StaticsTag, Units::UnitAttribute>() : nullptr;
  const auto unitData = unit && _unitsManager ? _unitsManager->GetUnitData(unit->Value()) : nullptr;
  const auto power =
      unitData ? unitData->GetAttribute<Equipments::CharacteristicsTag, Units::SupportPowerAttribute>() : nullptr;
  return power ? static_cast<float>(power->Value()) : 0.0f;
}

void UpgradeSupportsPopup::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  // The pointer is copied rather than moved, because the nested card needs it on the next line.
  BaseDataContainer::Initialize(data);
  if (UI::BaseDataContainer* card = _supportCard.Get()) card->Initialize(data);
  UpdateStatsText();
  UpdateUpgradeSupportSlots();
  UpdateUpgradeButton().Forget();
}

void UpgradeSupportsPopup::UpdateStatsText() {
  const std::string id = DataId();
  if (id.empty() || !_supportsUpgradeManager) return;
  const float power = Power();
  // With power 10 and modifiers of 1.5 now and 1.75 next, the stat reads "15" and the gain of 2.5
  // is written as "2"; a gain of 3.5 would be written as "4".
  const float now = _supportsUpgradeManager->GetStatsModifier(id) * power;
  const float next = _supportsUpgradeManager->GetNextStatsModifier(id) * power;
  SetText(_statText, Decimal(now));
  // std::nearbyint takes halves to the even neighbour in the default rounding mode.
  SetText(_modifiedStatText, std::to_string(static_cast<long long>(std::nearbyint(next - now))));
  const bool below = !_supportsUpgradeManager->IsMaxUpgrade(id);
  SetActive(_plusText, below);
  if (Engine::Text* text = _modifiedStatText.Get()) text->GetGameObject().SetActive(below);
}

void UpgradeSupportsPopup::UpdateUpgradeSupportSlots() {
  const std::string id = DataId();
  if (id.empty() || !_supportsUpgradeManager) return;
  // DataId gives a non-empty id only when this same cast succeeds, so the item is not null past
  // the check above.
  const auto item = std::dynamic_pointer_cast<Items::Item>(_lastData);
  // The level is read from the item itself, while the stats ask the manager by id. An item without
  // the attribute counts as level 0, which locks the rows that unlock above 0.
  const auto level = item->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
  const auto unlocks = _supportsUpgradeManager->GetImposedStatusDatas(id);
  // Slots and unlocks are matched by position. With 5 slots and 3 unlocks the last two slots get
  // null and hide; unlocks beyond the number of slots are not shown.
  for (std::size_t i = 0; i < _upgradeSupportSlots.size(); ++i)
    if (UpgradeSupportSlot* slot = _upgradeSupportSlots[i].Get())
      slot->Initialize(i < unlocks.size() ? unlocks[i] : nullptr, level ? level->Value() : 0);
}

Engine::Task<> UpgradeSupportsPopup::UpdateUpgradeButton() {
  const std::string id = DataId();
  if (id.empty() || !_supportsUpgradeManager) co_return;
  const bool canUpgrade = co_await _supportsUpgradeManager->CanUpgrade(id);
  Engine::Button* button = _levelUpButton.Get();
  // Asked after the wait, so the answer is current when the button is drawn. This branch wins over
  // canUpgrade and returns before a next record is looked up.
  if (_supportsUpgradeManager->IsMaxUpgrade(id)) {
    if (button != nullptr) button->SetIsInteractable(false);
    SetActive(_priceContainer, false);
    SetText(_levelUpText, "MAX");
    co_return;
  }
  if (button != nullptr) button->SetIsInteractable(canUpgrade);
  SetText(_levelUpText, "LVL UP");
  // Both branches set the container, so a popup that showed a support at the highest level gets
  // its price back for one below it.
  SetActive(_priceContainer, true);
  // The price stays 0 when there is no next record, no soft price, or a price that is not an
  // ItemPrice.
  int price = 0;
  if (const auto next = _supportsUpgradeManager->GetNextUpgradeData(id))
    if (const auto soft = next->GetAttribute<Fundamentals::StaticsTag, Gear::SoftPriceAttribute>())
      if (const auto* itemPrice = dynamic_cast<const Purchases::ItemPrice*>(soft->Value().get()))
        price = itemPrice->Amount();
  SetText(_priceText, std::to_string(price));
}

Engine::Task<bool> UpgradeSupportsPopup::TryUpgrade() {
  // The id is taken before the wait, so the log names the support the purchase was started for,
  // even if the popup has been given another item since.
  const std::string id = DataId();
  if (id.empty() || !_supportsUpgradeManager) co_return false;
  const bool upgraded = co_await _supportsUpgradeManager->TryUpgrade(id);
  Engine::Log::Info("The support {} {}", id,
                    upgraded ? "is upgraded to level " + std::to_string(_supportsUpgradeManager->GetUpgradeLevel(id))
                             : std::string("cannot be upgraded"));
  co_return upgraded;
}

void UpgradeSupportsPopup::LevelUpClickHandler() {
  if (!_upgrading.TryBegin()) return;  // one purchase at a time: a second tap would pay twice
  // LevelUp is what ends the guard. A new early return between TryBegin and this call would leave
  // the button ignoring taps until the popup is enabled again.
  LevelUp().Forget();
}

Engine::Task<> UpgradeSupportsPopup::LevelUp() {
  // The result is not needed here: the popup is redrawn after a refusal too, which brings the
  // button and price up to date.
  co_await TryUpgrade();
  _upgrading.End();
  Initialize(_lastData);
}

void UpgradeSupportsPopup::CloseClickHandler() {
  // The event goes out before the popup is asked to hide. It is raised only here, so hiding the
  // popup by another route does not announce a close.
  if (_eventsManager) _eventsManager->Fire(SupportCardUpgradeClosedEvent{});
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void UpgradeSupportsPopup::OnEnable() {
  BaseDataContainer::OnEnable();
  // A purchase still running when the popup was last disabled may have left the guard taken;
  // without this, level-up taps could be ignored after reopening.
  _upgrading.End();
  _buttons.Subscribe({{_closeButton, [this] { CloseClickHandler(); }}, {_levelUpButton, [this] { LevelUpClickHandler(); }}});
}

void UpgradeSupportsPopup::OnDisable() {
  // Undoes OnEnable in reverse order, the popup's own buttons first and the base class last.
  _buttons.Unsubscribe();
  BaseDataContainer::OnDisable();
}

void UpgradeSupportsPopup::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_closeButton", _closeButton);
  archive.Field("_levelUpButton", _levelUpButton);
  archive.Field("_supportCard", _supportCard);
  archive.Field("_statText", _statText);
  archive.Field("_modifiedStatText", _modifiedStatText);
  archive.Field("_priceText", _priceText);
  archive.Field("_levelUpText", _levelUpText);
  archive.Field("_plusText", _plusText);
  archive.Field("_priceContainer", _priceContainer);
  archive.Field("_upgradeSupportSlots", _upgradeSupportSlots);
}

}  // namespace Implementations::SupportsUI
