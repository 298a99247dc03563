/*
 * Turns the configured list into id and data pairs that lookups search from the front.
 */
#include "Items/Basics/ItemsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Implementations::Items {

void ItemsManager::Construct(std::shared_ptr<ItemsConfig> itemsConfig) {
  _itemsConfig = std::move(itemsConfig);
  // Emptied first, so a repeated call starts afresh and a null configuration leaves no kinds.
  _itemsDatas.clear();
  if (!_itemsConfig) return;
  for (const auto& data : _itemsConfig->ItemsDatas()) {
    if (!data) continue;
    std::string id = data->Id();
    if (id.empty()) continue;
    // Searches the kinds added so far, so the later duplicate throws: "a", "", "a" registers the
    // first, skips the second and fails at the third.
    if (GetItemData(id))
      throw std::invalid_argument("ItemsConfig: two item kinds have the id \"" + id + "\"; give each kind its own id");
    _itemsDatas.emplace_back(std::move(id), data);
  }
}

std::shared_ptr<ItemData> ItemsManager::GetItemData(const std::string& id) const {
  if (id.empty()) return nullptr;
  auto found = std::find_if(_itemsDatas.begin(), _itemsDatas.end(), [&](const auto& entry) { return entry.first == id; });
  return found == _itemsDatas.end() ? nullptr : found->second;
}

std::vector<std::string> ItemsManager::GetItemIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, data] : _itemsDatas) ids.push_back(id);
  return ids;
}

}  // namespace Implementations::Items
