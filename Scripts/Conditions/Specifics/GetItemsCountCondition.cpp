/*
 * Adds up the amounts of one item as they arrive, until the target is reached. Construct and
 * Initialize may come in either order, since both lead to Subscribe, which does nothing until its
 * conditions are met.
 */
#include "Conditions/Specifics/GetItemsCountCondition.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Inventories/Basics/InventoriesManager.h"

namespace Implementations::Conditions {

GetItemsCountCondition::~GetItemsCountCondition() { Unsubscribe(); }

void GetItemsCountCondition::Construct(Inventories::InventoriesManager& inventoriesManager) {
  _inventoriesManager = &inventoriesManager;
  if (Initialized()) Subscribe();
}

void GetItemsCountCondition::Initialize() {
  if (Initialized()) return;
  Condition::Initialize();
  Subscribe();
}

void GetItemsCountCondition::Subscribe() {
  // The token test prevents a double subscription, which would count each addition twice. A count
  // already at its target does not listen either.
  if (!_inventoriesManager || _itemAdded || !IsActive() || IsSatisfying() || _itemID.empty()) return;
  _itemAdded = _inventoriesManager->OnItemAddedByDataId.Subscribe([this](const std::string&, const std::string& dataId, int amount) {
    // Adds the event's amount to the count: at 3 of 5, an addition of 4 gives 7.
    if (dataId == _itemID) SetCurrentValue(GetCurrentValue() + amount);
  });
}

void GetItemsCountCondition::Unsubscribe() {
  if (_inventoriesManager && _itemAdded) _inventoriesManager->OnItemAddedByDataId.Unsubscribe(_itemAdded);
  _itemAdded = {};
}

std::shared_ptr<Condition> GetItemsCountCondition::CopyInstance() const {
  // The count is not passed on, so a copy starts from 0.
  auto copy = std::make_shared<GetItemsCountCondition>(_itemID, SatisfyingValue());
  CopyFlagsTo(*copy);
  return copy;
}

void GetItemsCountCondition::Serialize(Engine::JsonArchive& archive) {
  ValueCondition<int>::Serialize(archive);
  // The item id is authored, not saved.
  if (archive.IsReading()) archive.Field("_itemID", _itemID);
}

}  // namespace Implementations::Conditions
