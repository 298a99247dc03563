/*
 * Keeps one entry per data id and does all changes through the id-and-amount overloads, to which
 * the `Item` overloads forward. Removal relies on `ContainsItem` for its preconditions. Both
 * events are raised after the amount has changed, so a handler that queries the container sees the
 * new total.
 */
#include "Items/Specifics/Components/MonoItemsContainer.h"

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"

namespace Implementations::Items {

std::shared_ptr<Item> MonoItemsContainer::GetItem(const std::string& dataId) const {
  auto found = _items.find(dataId);
  return found == _items.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Item>> MonoItemsContainer::GetItems() const {
  std::vector<std::shared_ptr<Item>> items;
  // Entries come in data id order, including those at amount 0, and share their objects with the
  // container.
  for (const auto& [id, item] : _items) items.push_back(item);
  return items;
}

void MonoItemsContainer::AddItem(const std::string& dataId, int itemAmount) {
  if (itemAmount < 0) {
    Engine::Log::Warning("MonoItemsContainer '{}': refused to add a negative amount ({}) of '{}'", _id, itemAmount, dataId);
    return;
  }
  auto found = _items.find(dataId);
  // An entry that is null or has no amount attribute counts as missing and is replaced by a new
  // item below.
  if (found != _items.end() && found->second && found->second->GetAmountAttribute()) {
    auto amount = found->second->GetAmountAttribute();
    amount->SetValue(amount->Value() + itemAmount);
  } else {
    std::shared_ptr<ItemData> data = _itemsManager ? _itemsManager->GetItemData(dataId) : nullptr;
    // A kind the registry lacks still keeps its data id, so the entry can be found again.
    _items[dataId] = data ? std::make_shared<Item>(data.get(), itemAmount) : std::make_shared<Item>(dataId, itemAmount);
  }
  // Carries the amount added, not the new total: 3 held plus 2 reports 2. Adding 0 also gets here,
  // and creates the entry if there was none.
  _onItemAdded.Raise(_id, dataId, itemAmount);
}

void MonoItemsContainer::AddItem(const Item& item) {
  if (item.Amount() > 0 && !item.DataId().empty()) AddItem(item.DataId(), item.Amount());
}

void MonoItemsContainer::RemoveItem(const std::string& dataId, int itemAmount) {
  // Passing this check also guarantees that the entry and its amount attribute exist, which the
  // unchecked accesses below need.
  if (itemAmount < 0 || !ContainsItem(dataId, itemAmount)) return;
  auto amount = _items.at(dataId)->GetAmountAttribute();
  amount->SetValue(amount->Value() - itemAmount);
  _onItemRemoved.Raise(_id, dataId, itemAmount);
}

void MonoItemsContainer::RemoveItem(const Item& item) {
  if (item.Amount() > 0 && !item.DataId().empty()) RemoveItem(item.DataId(), item.Amount());
}

bool MonoItemsContainer::ContainsItem(const std::string& dataId, int itemAmount) const {
  auto found = _items.find(dataId);
  return found != _items.end() && found->second && found->second->GetAmountAttribute() &&
         found->second->Amount() >= itemAmount;
}

bool MonoItemsContainer::ContainsItem(const Item& item) const {
  if (item.DataId().empty()) return false;
  return ContainsItem(item.DataId(), item.Amount() > 0 ? item.Amount() : 0);
}

void MonoItemsContainer::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_id", _id);
  archive.Field("_items", _items);
}

}  // namespace Implementations::Items
