/*
 * Converts the inventories to one JSON text and back: an object of inventories by id, each an
 * object of items by unique id. Both levels also carry a type member, which the reader skips.
 * Reading checks each item and throws a JsonError with the path from the record's root, so a
 * caller gets either the complete list or an exception, never part of it.
 */
#include "Inventories/Basics/Detail/InventoriesRecord.h"

#include <nlohmann/json.hpp>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Installers/ItemsTypes.h"
#include "Items/Specifics/Attributes/AmountAttribute.h"

namespace Implementations::Inventories::Detail {
namespace {

constexpr const char* kInventoryTypeName =
    "System.Collections.Generic.Dictionary`2[[System.String],[Implementations.Items.Item, Game]], "
    "System.Private.CoreLib";
constexpr const char* kRootTypeName =
    "System.Collections.Generic.Dictionary`2[[System.String],[System.Collections.Generic.Dictionary`2[[System."
    "String],[Implementations.Items.Item, Game]], System.Private.CoreLib]], System.Private.CoreLib";

// dump() quotes and escapes the name, so "bag" under "$" gives $["bag"], and a name with dots or
// quotes stays unambiguous.
std::string MemberPath(const std::string& parent, const std::string& name) {
  return parent + "[" + Engine::Json(name).dump() + "]";
}

}  // namespace

// Items must not be null, and inventory ids must not be empty or the reader will refuse the
// record. An inventory without items is still written and comes back empty.
std::string WriteInventoriesRecord(const InventoriesList& inventories) {
  Engine::Json root = Engine::Json::object();
  root[Engine::kTypeMember] = kRootTypeName;
  for (const auto& [inventoryId, items] : inventories) {
    Engine::Json inventory = Engine::Json::object();
    inventory[Engine::kTypeMember] = kInventoryTypeName;
    for (const auto& item : items) inventory[item->UniqueId()] = Engine::ToJson(item, Items::ItemRecordTypes());
    root[inventoryId] = std::move(inventory);
  }
  return root.dump();
}

InventoriesList ReadInventoriesRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object()) throw Engine::JsonError(key, "$", "expected an object of inventories by inventory id");
  InventoriesList inventories;
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() == Engine::kTypeMember) continue;
    const std::string path = MemberPath("$", it.key());
    if (it.key().empty()) throw Engine::JsonError(key, path, "expected a non-empty inventory id");
    if (!it->is_object()) throw Engine::JsonError(key, path, "expected an object of items by unique id");
    // The reference stays good through the inner loop, which adds items but no further
    // inventories.
    InventoryItems& items = inventories.emplace_back(it.key(), InventoryItems()).second;
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
      if (entry.key() == Engine::kTypeMember) continue;
      const std::string itemPath = MemberPath(path, entry.key());
      std::shared_ptr<Items::Item> item;
      try {
        Engine::FromJson(*entry, item, key, Items::ItemRecordTypes());
      } catch (const Engine::JsonError& error) {
        // The item's own reader names paths from the item; the record names them from its root.
        throw Engine::JsonError(key, itemPath + error.Path().substr(1), error.Expectation());
      }
      if (!item) throw Engine::JsonError(key, itemPath, "expected an item, found null");
      // The id is stored twice, as member name and inside the item; a mismatch would file the item
      // under a wrong key.
      if (item->UniqueId() != entry.key())
        throw Engine::JsonError(key, itemPath, "expected the item's unique id to be its member name");
      if (item->DataId().empty()) throw Engine::JsonError(key, itemPath, "expected the item to name its kind");
      auto amount = item->GetAmountAttribute();
      // The amount is required and may be 0, while the level below is checked only if the item has
      // one.
      if (!amount || amount->Value() < 0)
        throw Engine::JsonError(key, itemPath, "expected the item to hold an amount of 0 or more");
      auto level = item->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
      if (level && level->Value() < 0) throw Engine::JsonError(key, itemPath, "expected a level of 0 or more");
      if (items.Find(entry.key())) throw Engine::JsonError(key, itemPath, "expected each unique id once");
      items.Insert(entry.key(), std::move(item));
    }
  }
  return inventories;
}

}  // namespace Implementations::Inventories::Detail
