/*
 * Keeps a text element in step with the amount of one item in one inventory. Injection and
 * enabling both end up subscribed and refreshed, in whichever order they come, and disabling or
 * destroying ends the subscription. Each inventory event is filtered by the two stored ids and
 * then leads to a full reread of the amount.
 */
#include "UI/Specifics/Views/Attributes/ItemAmountDisplay.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"

namespace Implementations::UI {

void ItemAmountDisplay::Construct(std::shared_ptr<Inventories::InventoriesManager> inventoriesManager) {
  // Held weakly, so the display does not keep the inventories alive; each use has to lock it
  // first.
  _inventoriesManager = inventoriesManager;
  _constructed = true;
  Subscribe();
  Refresh();
}

// Neither refreshes nor resubscribes: the handlers compare against the ids current at the time of
// the event, but the text stays as it was until the next Refresh.
void ItemAmountDisplay::SetItem(std::string inventoryId, std::string itemId,
                                Engine::ComponentHandle<Engine::Text> text) {
  _inventoryId = std::move(inventoryId);
  _itemId = std::move(itemId);
  _amountText = text;
}

void ItemAmountDisplay::Refresh() {
  Engine::Text* text = _amountText.Get();
  const auto inventories = _inventoriesManager.lock();
  if (text == nullptr || !inventories) return;
  const auto item = inventories->GetItemByDataId(_inventoryId, _itemId);
  const auto amount = item ? item->GetAttribute<Fundamentals::DynamicsTag, Items::AmountAttribute>() : nullptr;
  // A missing item and an item without an amount attribute both show "0".
  text->SetText(std::to_string(amount ? amount->Value() : 0));
}

void ItemAmountDisplay::OnEnable() {
  UiElement::OnEnable();
  // Catches up on changes that happened while the display was disabled and unsubscribed.
  if (_constructed) Refresh();
  Subscribe();
}

void ItemAmountDisplay::OnDisable() {
  Unsubscribe();
  UiElement::OnDisable();
}

void ItemAmountDisplay::OnDestroy() {
  // The handlers capture this, so they must not outlive the display. After an OnDisable this call
  // returns at once.
  Unsubscribe();
  UiElement::OnDestroy();
}

void ItemAmountDisplay::Subscribe() {
  const auto inventories = _inventoriesManager.lock();
  // A second subscription would overwrite the tokens and leave the first pair impossible to
  // remove.
  if (_subscribed || !_constructed || !inventories) return;
  _subscribed = true;
  _addedToken = inventories->OnItemAddedByDataId.Subscribe(
      [this](const std::string& inventoryId, const std::string& itemId, int) { OnInventoryChanged(inventoryId, itemId); });
  _removedToken = inventories->OnItemRemovedByDataId.Subscribe(
      [this](const std::string& inventoryId, const std::string& itemId, int) { OnInventoryChanged(inventoryId, itemId); });
}

void ItemAmountDisplay::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  // The inventories may have ended first (a scope disposed before its scenes): their events went with them.
  const auto inventories = _inventoriesManager.lock();
  if (!inventories) return;
  inventories->OnItemAddedByDataId.Unsubscribe(_addedToken);
  inventories->OnItemRemovedByDataId.Unsubscribe(_removedToken);
}

void ItemAmountDisplay::OnInventoryChanged(const std::string& inventoryId, const std::string& itemId) {
  if (inventoryId == _inventoryId && itemId == _itemId) Refresh();
}

void ItemAmountDisplay::Serialize(Engine::JsonArchive& archive) {
  UiElement::Serialize(archive);
  archive.Field("_itemId", _itemId);
  archive.Field("_inventoryId", _inventoryId);
  archive.Field("_amountText", _amountText);
}

}  // namespace Implementations::UI
