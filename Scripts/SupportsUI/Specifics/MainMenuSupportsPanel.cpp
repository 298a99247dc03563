/*
 * Keeps the support cards and the total power text in step with the player's inventory. Enabling
 * the panel subscribes to two events and refreshes everything; a taken case repeats the full
 * refresh, while closing an upgrade recomputes only the power text. Inventory items find their
 * cards by item data id, and disabling ends both subscriptions.
 */
#include "SupportsUI/Specifics/MainMenuSupportsPanel.h"

#include <cmath>
#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Events/Basics/EventsManager.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Menus/Basics/MenuEvents.h"
#include "SupportsUI/Specifics/SupportCard.h"
#include "SupportsUI/Specifics/SupportsEvents.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::SupportsUI {

// Four managers are held by shared ownership, but the inventories manager is kept as a bare
// address and must outlive the panel.
void MainMenuSupportsPanel::Construct(std::shared_ptr<Items::ItemsManager> itemsManager,
                                      std::shared_ptr<Units::UnitsManager> unitsManager,
                                      std::shared_ptr<Events::EventsManager> eventsManager,
                                      Inventories::InventoriesManager& inventoriesManager,
                                      std::shared_ptr<Gear::SupportsUpgradeManager> supportsUpgradeManager) {
  _itemsManager = std::move(itemsManager);
  _unitsManager = std::move(unitsManager);
  _eventsManager = std::move(eventsManager);
  _inventoriesManager = &inventoriesManager;
  _supportsUpgradeManager = std::move(supportsUpgradeManager);
}

void MainMenuSupportsPanel::UpdateCards() {
  if (!_inventoriesManager) return;
  // Every card is switched off first and only those with an owned item are filled again, so a
  // support that has left the inventory does not stay on show.
  for (const auto& card : _supportCardsViews)
    if (SupportCard* shown = card.Get()) shown->SwitchContent(false);
  for (const auto& item : _inventoriesManager->GetItems<Items::SupportItemTypeAttribute>()) {
    if (!item) continue;
    for (const auto& card : _supportCardsViews) {
      SupportCard* shown = card.Get();
      if (shown == nullptr || shown->SupportItemId() != item->DataId()) continue;
      shown->Initialize(item);
      // One item fills one card: if two cards carry the same id, only the first is filled.
      break;
    }
  }
  UpdatePowerText();
}

void MainMenuSupportsPanel::UpdatePowerText() {
  Engine::Text* text = _powerText.Get();
  if (text == nullptr || !_inventoriesManager || !_supportsUpgradeManager || !_itemsManager || !_unitsManager) return;
  float total = 0.0f;
  for (const auto& item : _inventoriesManager->GetItems<Items::SupportItemTypeAttribute>()) {
    // Each lookup passes a null on to the next, so an item lacking its data, unit or power adds
    // nothing to the total and the rest still count.
    const auto data = item ? _itemsManager->GetItemData(item->DataId()) : nullptr;
    const auto unit = data ? data->GetAttribute<Fundamentals::StaticsTag, Units::UnitAttribute>() : nullptr;
    const auto unitData = unit ? _unitsManager->GetUnitData(unit->Value()) : nullptr;
    const auto power =
        unitData ? unitData->GetAttribute<Equipments::CharacteristicsTag, Units::SupportPowerAttribute>() : nullptr;
    if (power) total += _supportsUpgradeManager->GetStatsModifier(item->DataId()) * static_cast<float>(power->Value());
  }
  // Only the sum is truncated, not each support's share: two supports at 1.5 * 25 = 37.5 give 75,
  // where cutting each one first would give 74.
  text->SetText(std::to_string(static_cast<long long>(std::trunc(total))));
}

void MainMenuSupportsPanel::OnEnable() {
  // A zero token means not subscribed, which keeps a repeated enable from subscribing twice. Both
  // tokens are set and cleared together, so testing one is enough.
  if (_eventsManager && _caseToken.value == 0) {
    _caseToken = _eventsManager->SubscribeWithoutArgument<Menus::TakeCaseEvent>([this] { UpdateCards(); });
    _closedToken =
        _eventsManager->SubscribeWithoutArgument<SupportCardUpgradeClosedEvent>([this] { UpdatePowerText(); });
  }
  // The inventory may have changed while the panel was disabled and heard no events, so it
  // refreshes on each enable.
  UpdateCards();
}

void MainMenuSupportsPanel::OnDisable() {
  if (_eventsManager) {
    _eventsManager->Unsubscribe<Menus::TakeCaseEvent>(_caseToken);
    _eventsManager->Unsubscribe<SupportCardUpgradeClosedEvent>(_closedToken);
  }
  // Clearing the tokens lets the next `OnEnable` pass its zero test and subscribe again.
  _caseToken = _closedToken = {};
}

void MainMenuSupportsPanel::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_supportCardsViews", _supportCardsViews);
  archive.Field("_powerText", _powerText);
}

}  // namespace Implementations::SupportsUI
