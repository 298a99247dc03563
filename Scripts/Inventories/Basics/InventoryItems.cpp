/*
 * Pairs a list, which holds the items and their order, with a map from unique id to list position.
 * Insert and Erase must update both together; list iterators stay valid while other entries come
 * and go.
 */
#include "Inventories/Basics/InventoryItems.h"

namespace Implementations::Inventories {

std::shared_ptr<Items::Item> InventoryItems::Find(const std::string& uniqueId) const {
  auto found = _byUniqueId.find(uniqueId);
  return found == _byUniqueId.end() ? nullptr : *found->second;
}

void InventoryItems::Insert(const std::string& uniqueId, std::shared_ptr<Items::Item> item) {
  if (auto found = _byUniqueId.find(uniqueId); found != _byUniqueId.end()) {
    *found->second = std::move(item);
    return;
  }
  _order.push_back(std::move(item));
  _byUniqueId.emplace(uniqueId, std::prev(_order.end()));
}

bool InventoryItems::Erase(const std::string& uniqueId) {
  auto found = _byUniqueId.find(uniqueId);
  if (found == _byUniqueId.end()) return false;
  // The list node goes first, because its position is read from the map entry erased next.
  _order.erase(found->second);
  _byUniqueId.erase(found);
  return true;
}

std::shared_ptr<Items::Item> InventoryItems::FindFirstByDataId(const std::string& dataId) const {
  for (const auto& item : _order)
    if (item->DataId() == dataId) return item;
  return nullptr;
}

}  // namespace Implementations::Inventories
