#include "UI/Specifics/Views/Attributes/ItemAmountDisplay.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"

namespace Implementations::UI {

void ItemAmountDisplay::Construct(Inventories::InventoriesManager& inventoriesManager) {
  _inventoriesManager = &inventoriesManager;
  _constructed = true;
  Subscribe();
  Refresh();
}

void ItemAmountDisplay::SetItem(std::string inventoryId, std::string itemId,
                                Engine::ComponentHandle<Engine::Text> text) {
  _inventoryId = std::move(inventoryId);
  _itemId = std::move(itemId);
  _amountText = text;
}

void ItemAmountDisplay::Refresh() {
  Engine::Text* text = _amountText.Get();
  if (text == nullptr || _inventoriesManager == nullptr) return;
  const auto item = _inventoriesManager->GetItemByDataId(_inventoryId, _itemId);
  const auto amount = item ? item->GetAttribute<Fundamentals::DynamicsTag, Items::AmountAttribute>() : nullptr;
  text->SetText(std::to_string(amount ? amount->Value() : 0));
}

void ItemAmountDisplay::OnEnable() {
  UiElement::OnEnable();
  if (_constructed) Refresh();
  Subscribe();
}

void ItemAmountDisplay::OnDisable() {
  Unsubscribe();
  UiElement::OnDisable();
}

void ItemAmountDisplay::OnDestroy() {
  Unsubscribe();
  UiElement::OnDestroy();
}

void ItemAmountDisplay::Subscribe() {
  if (_subscribed || !_constructed) return;
  _subscribed = true;
  _addedToken = _inventoriesManager->OnItemAddedByDataId.Subscribe(
      [this](const std::string& inventoryId, const std::string& itemId, int) { OnInventoryChanged(inventoryId, itemId); });
  _removedToken = _inventoriesManager->OnItemRemovedByDataId.Subscribe(
      [this](const std::string& inventoryId, const std::string& itemId, int) { OnInventoryChanged(inventoryId, itemId); });
}

void ItemAmountDisplay::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  _inventoriesManager->OnItemAddedByDataId.Unsubscribe(_addedToken);
  _inventoriesManager->OnItemRemovedByDataId.Unsubscribe(_removedToken);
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
