#pragma once

#include <list>
#include <string>
#include <utility>

#include "Inventories/Basics/InventoryItems.h"

namespace Implementations::Inventories::Detail {

using InventoriesList = std::list<std::pair<std::string, InventoryItems>>;

/// The record's text: a map object of inventory id to a map object of unique id to item,
/// "$type" first on every object and list.
std::string WriteInventoriesRecord(const InventoriesList& inventories);

/// Reads the record by its shape. Items are read with `Items::ItemRecordTypes()`, so a
/// "$type" naming a class that no saved item may hold is refused. Throws
/// `Engine::JsonError` naming `key` and the JSON path of the first fault: a root or an
/// inventory that is not an object, an empty inventory id, an item whose unique id is not
/// its member name, an item without a data id or an amount, an amount below 0 or a level
/// below 0.
InventoriesList ReadInventoriesRecord(const std::string& text, const std::string& key);

}  // namespace Implementations::Inventories::Detail
