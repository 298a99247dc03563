#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "Items/Basics/Item.h"

namespace Implementations::Inventories {

/// The items of one inventory by unique id, enumerated in insertion order. Lookup,
/// insertion and removal by unique id take constant time.
class InventoryItems {
 public:
  using List = std::list<std::shared_ptr<Items::Item>>;

  /// The item stored under the unique id, or null.
  std::shared_ptr<Items::Item> Find(const std::string& uniqueId) const;
  /// Stores the item under `uniqueId`, at the end; replaces an item stored under that id in place.
  void Insert(const std::string& uniqueId, std::shared_ptr<Items::Item> item);
  /// Takes the item stored under the unique id out; false when there is none.
  bool Erase(const std::string& uniqueId);
  /// The first item in insertion order whose data id is `dataId`, or null.
  std::shared_ptr<Items::Item> FindFirstByDataId(const std::string& dataId) const;

  std::size_t Size() const { return _order.size(); }
  List::const_iterator begin() const { return _order.begin(); }
  List::const_iterator end() const { return _order.end(); }

 private:
  List _order;
  std::unordered_map<std::string, List::iterator> _byUniqueId;
};

}  // namespace Implementations::Inventories
