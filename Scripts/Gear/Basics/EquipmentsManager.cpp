/*
 * Keeps track of which owned item sits in which slot, as unique ids in four fixed slot objects,
 * and saves them as one JSON record. Construct must run before PostInitialize, which fills the
 * slots from the record or from the configuration. EquipItem and UnequipItem then adjust the
 * item's mark in the inventory, write the record and raise the events, in that order. Lookups of
 * worn items go through the inventory, so a stored id whose item is gone yields no item. The
 * best-item methods rank owned items by the stat value from the upgrade manager.
 */
#include "Gear/Basics/EquipmentsManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Vocabulary/Attributes/UnitMarkers.h"

namespace Implementations::Gear {
namespace {

// Written as the root's type name. ReadRecord looks only at the values array and does not compare
// this name.
constexpr const char* kListTypeName =
    "System.Collections.Generic.List`1[[Implementations.Gear.EquipmentAttribute, Game]], System.Private.CoreLib";

/// The slot classes a record may name, and nothing else: a record never makes an object
/// of a class it names unless it is one of these.
std::shared_ptr<EquipmentAttribute> MakeSlot(std::string_view typeName) {
  if (typeName == MainWeaponAttribute::kTypeName) return std::make_shared<MainWeaponAttribute>();
  if (typeName == SecondWeaponAttribute::kTypeName) return std::make_shared<SecondWeaponAttribute>();
  if (typeName == ArmorAttribute::kTypeName) return std::make_shared<ArmorAttribute>();
  if (typeName == HatAttribute::kTypeName) return std::make_shared<HatAttribute>();
  if (typeName == BagAttribute::kTypeName) return std::make_shared<BagAttribute>();
  // Null makes ReadRecord reject the whole record, not just this element.
  return nullptr;
}

// Class objects are compared by address, so each test is an exact match. The four slots made by
// the constructor all match one of the tests and do not reach the last return.
std::string_view TypeNameOf(const EquipmentAttribute& slot) {
  if (&slot.Class() == &MainWeaponAttribute::StaticClass()) return MainWeaponAttribute::kTypeName;
  if (&slot.Class() == &ArmorAttribute::StaticClass()) return ArmorAttribute::kTypeName;
  if (&slot.Class() == &HatAttribute::StaticClass()) return HatAttribute::kTypeName;
  if (&slot.Class() == &BagAttribute::StaticClass()) return BagAttribute::kTypeName;
  return SecondWeaponAttribute::kTypeName;
}

// Turns the text into new slot objects and throws at the first fault, with a path such as
// $.$values[2]._value for the third element. A missing or null value leaves the new slot as it was
// constructed.
std::vector<std::shared_ptr<EquipmentAttribute>> ReadRecord(const std::string& text, const std::string& key) {
  const Engine::Json root = Engine::ParseJson(text, key);
  if (!root.is_object() || !root.contains("$values") || !root["$values"].is_array())
    throw Engine::JsonError(key, "$", "expected a list of equipment slots with \"$values\"");
  std::vector<std::shared_ptr<EquipmentAttribute>> slots;
  const Engine::Json& values = root["$values"];
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string path = "$.$values[" + std::to_string(i) + "]";
    const Engine::Json& element = values[i];
    if (!element.is_object() || !element.contains(Engine::kTypeMember) || !element[Engine::kTypeMember].is_string())
      throw Engine::JsonError(key, path, "expected a slot object naming its class in \"$type\"");
    auto slot = MakeSlot(element[Engine::kTypeMember].get<std::string>());
    if (!slot)
      throw Engine::JsonError(key, path + ".$type", "expected one of the equipment slot classes");
    if (element.contains("_value")) {
      const Engine::Json& value = element["_value"];
      if (value.is_string()) slot->SetValue(value.get<std::string>());
      else if (!value.is_null()) throw Engine::JsonError(key, path + "._value", "expected a unique id text or null");
    }
    slots.push_back(std::move(slot));
  }
  return slots;
}

// The order in which worn items and unfilled slots are listed. It differs from the storage order
// set in the constructor, so the two must not be matched by index.
const std::array<const Fundamentals::AttributeClass*, 4>& EquipOrder() {
  static const std::array<const Fundamentals::AttributeClass*, 4> order = {
      &MainWeaponAttribute::StaticClass(), &ArmorAttribute::StaticClass(), &BagAttribute::StaticClass(),
      &HatAttribute::StaticClass()};
  return order;
}

}  // namespace

// This order is also the order of the elements in the saved record. Slots are found by class and
// not by index, so a record in another order still loads.
EquipmentsManager::EquipmentsManager()
    : _equipmentAttributes{std::make_shared<BagAttribute>(), std::make_shared<ArmorAttribute>(),
                           std::make_shared<HatAttribute>(), std::make_shared<MainWeaponAttribute>()} {}

void EquipmentsManager::Construct(EquipmentsUpgradeManager& equipmentsUpgradeManager,
                                  Database::DatabaseManager& databaseManager,
                                  std::shared_ptr<EquipmentsConfig> equipmentsConfig,
                                  Inventories::InventoriesManager& inventoriesManager) {
  _equipmentsUpgradeManager = &equipmentsUpgradeManager;
  _databaseManager = &databaseManager;
  // A null configuration is replaced by an empty one, so the later methods can read it without a
  // null test.
  _equipmentsConfig = equipmentsConfig ? std::move(equipmentsConfig) : std::make_shared<EquipmentsConfig>();
  _inventoriesManager = &inventoriesManager;
}

void EquipmentsManager::PostInitialize() {
  const std::string& inventoryId = _equipmentsConfig->EquipmentsInventoryId();
  if (!inventoryId.empty() && inventoryId != _inventoriesManager->DefaultInventoryId())
    Engine::Log::Warning(
        "EquipmentsConfig names the inventory \"{}\" for worn items, but they are owned in the default inventory "
        "\"{}\"; the default one is used (set \"_equipmentsInventoryId\" to it)",
        inventoryId, _inventoriesManager->DefaultInventoryId());
  const std::string& key = _equipmentsConfig->EquipmentsDatabaseKey();
  if (_databaseManager->Contain(key)) {
    if (const std::optional<std::string> text = _databaseManager->TryReceive(key)) {
      try {
        Load(*text);
        // Writing back at once brings the record to the current form: exactly the four slots, in
        // constructor order.
        WriteRecord();
        return;
      } catch (const Engine::JsonError& error) {
        // Control then leaves the block and reaches the seeding below, which writes a fresh record
        // under the same key.
        _databaseManager->KeepAside(key, error.what());
      }
    } else {
      // The store leaves an unreadable file in place and will not overwrite it this run.
      Seed();
      return;
    }
  }
  Seed();
  WriteRecord();
}

void EquipmentsManager::Load(const std::string& text) {
  // The whole record is parsed before a slot is touched, so a faulty one throws with the slots
  // unchanged. Elements whose class has no slot here, such as the second weapon, are skipped. The
  // slot objects themselves stay in place, so pointers handed out by GetSlot still refer to the
  // live slots.
  const auto parsed = ReadRecord(text, _equipmentsConfig->EquipmentsDatabaseKey());
  for (const auto& element : parsed)
    if (const auto slot = GetSlot(element->Class())) slot->SetInstance(element.get());
}

// The configuration names items by data id while slots hold unique ids, so each entry is
// translated through an item the player owns. The inventories must therefore be filled first; a
// kind that is not owned leaves its slot as it was.
void EquipmentsManager::Seed() {
  for (const auto& entry : _equipmentsConfig->InitialEquipmentAttributes()) {
    if (!entry) continue;
    const auto slot = GetSlot(entry->Class());
    if (!slot) continue;
    if (const auto item = _inventoriesManager->GetItemByDataId(entry->Value())) slot->SetValue(item->UniqueId());
  }
}

void EquipmentsManager::WriteRecord() {
  _databaseManager->ProvideByQueue(_equipmentsConfig->EquipmentsDatabaseKey(), SerializeRecord());
}

std::string EquipmentsManager::SerializeRecord() const {
  Engine::Json values = Engine::Json::array();
  for (const auto& slot : _equipmentAttributes) {
    Engine::Json element = Engine::Json::object();
    element[Engine::kTypeMember] = std::string(TypeNameOf(*slot));
    // An empty slot is saved as null, which ReadRecord accepts as having no id.
    element["_value"] = slot->Value().empty() ? Engine::Json(nullptr) : Engine::Json(slot->Value());
    values.push_back(std::move(element));
  }
  Engine::Json root = Engine::Json::object();
  root[Engine::kTypeMember] = kListTypeName;
  root["$values"] = std::move(values);
  return root.dump();
}

std::shared_ptr<Items::Item> EquipmentsManager::FindOwned(const std::string& uniqueId) const {
  if (uniqueId.empty()) return nullptr;
  return _inventoriesManager->GetItem(uniqueId);
}

// Returns the slot of exactly this class, or null for a class without one, such as the second
// weapon; callers have to test for that.
std::shared_ptr<EquipmentAttribute> EquipmentsManager::GetSlot(const Fundamentals::AttributeClass& slot) const {
  for (const auto& attribute : _equipmentAttributes)
    if (&attribute->Class() == &slot) return attribute;
  return nullptr;
}

// Both lookups come before any change, so an id that is not owned, or a class without a slot,
// leaves everything as it was.
void EquipmentsManager::EquipItem(const Fundamentals::AttributeClass& slotClass, const std::string& uniqueId) {
  const auto item = FindOwned(uniqueId);
  if (!item) return;
  const auto slot = GetSlot(slotClass);
  if (!slot) return;
  // Must run while the slot still holds the old id, because the old item is found through it.
  // Listeners therefore hear of the unequipping before the equipping.
  UnequipItem(slotClass);
  slot->SetValue(uniqueId);
  // Tested only after UnequipItem, which takes the mark off when the same item is equipped again;
  // here it is put back.
  if (!item->ContainAttribute<Fundamentals::DynamicsTag, Units::SelectedEffectAttribute>())
    item->AddAttribute<Fundamentals::DynamicsTag, Units::SelectedEffectAttribute>();
  _inventoriesManager->ProvideItemsToDatabase();
  WriteRecord();
  // Raised last, so listeners find the new id in the slot and the record already handed to the
  // store.
  OnItemEquipped.Raise(*slot);
  OnEquipmentChanged.Raise(*slot);
}

void EquipmentsManager::UnequipItem(const Fundamentals::AttributeClass& slotClass) {
  const auto slot = GetSlot(slotClass);
  if (!slot) return;
  // The inventory is saved only if a mark was really removed. The record is written and the events
  // are raised in either case.
  if (const auto item = FindOwned(slot->Value());
      item && item->ContainAttribute<Fundamentals::DynamicsTag, Units::SelectedEffectAttribute>()) {
    item->RemoveAttribute<Fundamentals::DynamicsTag, Units::SelectedEffectAttribute>();
    _inventoriesManager->ProvideItemsToDatabase();
  }
  WriteRecord();
  OnItemUnequipped.Raise(*slot);
  OnEquipmentChanged.Raise(*slot);
}

std::shared_ptr<Items::Item> EquipmentsManager::GetEquippedItem(const Fundamentals::AttributeClass& slotClass) const {
  const auto slot = GetSlot(slotClass);
  return slot ? FindOwned(slot->Value()) : nullptr;
}

std::vector<std::shared_ptr<Items::Item>> EquipmentsManager::GetEquippedItems() const {
  std::vector<std::shared_ptr<Items::Item>> items;
  for (const auto* slotClass : EquipOrder()) {
    const auto item = GetEquippedItem(*slotClass);
    if (!item) continue;
    // The equipment type is an attribute of the item's data, not of the item. A worn item without
    // data or without that type is left out of the list.
    const auto data = _inventoriesManager->GetItemData(item->UniqueId());
    if (data && data->ContainAttribute<Fundamentals::StaticsTag, Items::EquipmentTypeAttribute>()) items.push_back(item);
  }
  return items;
}

std::vector<std::shared_ptr<EquipmentAttribute>> EquipmentsManager::GetUnequippedAttributes() const {
  std::vector<std::shared_ptr<EquipmentAttribute>> slots;
  for (const auto* slotClass : EquipOrder())
    if (const auto slot = GetSlot(*slotClass); slot && !FindOwned(slot->Value())) slots.push_back(slot);
  return slots;
}

// Ranks the owned items of one type by stat value at their present level and returns an empty
// string if there are none. With values 12, 15 and 15 the maximum is 15 and the first of the two
// 15s is returned, so ties follow inventory order.
std::string EquipmentsManager::GetBestItemId(const Fundamentals::AttributeClass& itemType) const {
  std::vector<std::pair<std::shared_ptr<Items::Item>, float>> candidates;
  for (const auto& item : _inventoriesManager->GetItems()) {
    const auto data = _inventoriesManager->GetItemData(item->UniqueId());
    if (!data) continue;
    bool matches = false;
    for (const auto& attribute : data->GetAttributes<Fundamentals::StaticsTag, Fundamentals::IAttribute>())
      if (attribute && attribute->Class().IsA(itemType)) matches = true;
    if (!matches) continue;
    // Throws for an item without an upgrade record, so each owned kind that matches needs one in
    // the upgrade configuration.
    candidates.emplace_back(item, _equipmentsUpgradeManager->GetUpgradeValues(*item).StatValue());
  }
  if (candidates.empty()) return std::string();
  float best = 0.0f;
  for (const auto& [item, value] : candidates) best = std::max(best, value);
  for (const auto& [item, value] : candidates)
    if (best - value < 0.00001f) return item->UniqueId();
  return std::string();
}

bool EquipmentsManager::CanEquipBestItems() const {
  std::vector<std::string> best;
  for (const auto* type : {&Items::WeaponTypeAttribute::StaticClass(), &Items::ArmorTypeAttribute::StaticClass(),
                           &Items::HatTypeAttribute::StaticClass(), &Items::BagTypeAttribute::StaticClass()})
    if (std::string id = GetBestItemId(*type); !id.empty()) best.push_back(std::move(id));
  std::vector<std::string> equipped;
  for (const auto& item : GetEquippedItems()) equipped.push_back(item->UniqueId());
  bool someUnworn = false;
  for (const auto& item : _inventoriesManager->GetItems<Items::EquipmentTypeAttribute>())
    if (std::find(equipped.begin(), equipped.end(), item->UniqueId()) == equipped.end()) someUnworn = true;
  // With every owned piece of equipment already worn, there is nothing left to swap in.
  if (!someUnworn) return false;
  // The best ids are gathered as weapon, armour, hat, bag but the worn ones as weapon, armour,
  // bag, hat. Without sorting, the same set could compare as different.
  std::sort(best.begin(), best.end());
  std::sort(equipped.begin(), equipped.end());
  return best != equipped;
}

void EquipmentsManager::EquipBestItems() {
  if (!CanEquipBestItems()) return;
  // All four ids are chosen before the first change, so handlers of the events raised below cannot
  // influence the choice. A type with no owned item gives an empty id, which EquipItem ignores.
  const std::string weapon = GetBestItemId<Items::WeaponTypeAttribute>();
  const std::string armour = GetBestItemId<Items::ArmorTypeAttribute>();
  const std::string hat = GetBestItemId<Items::HatTypeAttribute>();
  const std::string bag = GetBestItemId<Items::BagTypeAttribute>();
  EquipItem<MainWeaponAttribute>(weapon);
  EquipItem<ArmorAttribute>(armour);
  EquipItem<HatAttribute>(hat);
  EquipItem<BagAttribute>(bag);
}

// Relies on GetEquippedItems, so an item that list filters out for lacking the equipment type is
// not counted as contained.
bool EquipmentsManager::IsContainedInEquipment(const Items::Item& item) const {
  const std::string id = item.UniqueId();
  for (const auto& equipped : GetEquippedItems())
    if (equipped->UniqueId() == id) return true;
  return false;
}

}  // namespace Implementations::Gear
