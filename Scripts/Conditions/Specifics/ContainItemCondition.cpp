/*
 * Checks the inventory for an amount of one item and rechecks when that amount changes. Initialize
 * starts two subscriptions: Watch follows the amount of the item already held, and the added event
 * calls Watch again for an item that comes later. Unsubscribe drops both, from the destructor or
 * once a one-shot condition is satisfied.
 */
#include "Conditions/Specifics/ContainItemCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/Item.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"

namespace Implementations::Conditions {

ContainItemCondition::~ContainItemCondition() { Unsubscribe(); }

bool ContainItemCondition::IsSatisfying() const {
  // The saved flag comes first, so losing the item after satisfaction does not undo the result,
  // and without a manager only that flag counts.
  return WasSatisfied() || (_inventoriesManager && _inventoriesManager->ContainsItemByDataId(_itemId, _itemAmount));
}

void ContainItemCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  // The base initialise comes first; if it leaves the condition inactive, there is nothing to
  // listen for.
  if (!_inventoriesManager || !IsActive()) return;
  Watch();
  _itemAdded = _inventoriesManager->OnItemAddedByDataId.Subscribe([this](const std::string&, const std::string& dataId, int) {
    // Once an amount is being followed, further additions are skipped; a second Watch would
    // overwrite the token of the first subscription.
    if (dataId == _itemId && !_amountAttribute) Watch();
  });
}

void ContainItemCondition::Watch() {
  const std::shared_ptr<Items::Item> item = _inventoriesManager->GetItemByDataId(_itemId);
  // An item without an amount attribute leaves nothing watched, so the next addition with this id
  // tries again.
  if (!item || !item->GetAmountAttribute()) return;
  _amountAttribute = item->GetAmountAttribute();
  _amountChanged = _amountAttribute->OnChanged.Subscribe([this](Fundamentals::IAttribute&) { CheckSatisfying(); });
}

void ContainItemCondition::OnSatisfying() {
  if (!IsRepeatable()) Unsubscribe();
}

// Clearing the tokens and the attribute makes a repeated call do nothing.
void ContainItemCondition::Unsubscribe() {
  if (_amountAttribute && _amountChanged) _amountAttribute->OnChanged.Unsubscribe(_amountChanged);
  if (_inventoriesManager && _itemAdded) _inventoriesManager->OnItemAddedByDataId.Unsubscribe(_itemAdded);
  _amountChanged = {};
  _itemAdded = {};
  _amountAttribute.reset();
}

std::shared_ptr<Condition> ContainItemCondition::CopyInstance() const {
  auto copy = std::make_shared<ContainItemCondition>(_itemId, _itemAmount);
  CopyFlagsTo(*copy);
  return copy;
}

void ContainItemCondition::Serialize(Engine::JsonArchive& archive) {
  Condition::Serialize(archive);
  // The item is authored, not saved: a record keeps the flags only.
  if (archive.IsReading()) {
    archive.Field("_itemId", _itemId);
    archive.Field("_itemAmount", _itemAmount);
  }
}

}  // namespace Implementations::Conditions
