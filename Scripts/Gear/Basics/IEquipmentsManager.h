#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/AttributeClass.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"
#include "Items/Basics/Item.h"

namespace Implementations::Gear {

/// The player's four equipment slots (main weapon, armour, hat, bag), each holding the unique
/// id of an owned item of the default inventory. A slot is named by its exact class
/// (`MainWeaponAttribute::StaticClass()`, ...); a class with no slot is ignored.
class IEquipmentsManager {
 public:
  using SlotEvent = Engine::Event<EquipmentAttribute&>;

  SlotEvent OnItemEquipped;      ///< after the slot took the new item
  SlotEvent OnItemUnequipped;    ///< after the slot's item lost its equipped marker
  SlotEvent OnEquipmentChanged;  ///< after each of the two above

  virtual ~IEquipmentsManager() = default;

  /// Wears the owned item `uniqueId` in the slot: the old item is unequipped first (its
  /// events), then the slot takes the id, the item gets its `SelectedEffectAttribute`, the
  /// record is written and `OnItemEquipped`, `OnEquipmentChanged` are raised. Nothing for an
  /// id the default inventory does not hold.
  virtual void EquipItem(const Fundamentals::AttributeClass& slot, const std::string& uniqueId) = 0;
  /// Takes the equipped marker off the slot's item (the slot keeps its id), writes the record
  /// and raises `OnItemUnequipped`, `OnEquipmentChanged`.
  virtual void UnequipItem(const Fundamentals::AttributeClass& slot) = 0;
  /// The owned item the slot names; null when empty, not owned or no such slot.
  virtual std::shared_ptr<Items::Item> GetEquippedItem(const Fundamentals::AttributeClass& slot) const = 0;
  /// The slot attribute itself (null for a class with no slot); listen to it, never set it.
  virtual std::shared_ptr<EquipmentAttribute> GetSlot(const Fundamentals::AttributeClass& slot) const = 0;
  /// The equipped items (main weapon, armour, bag, hat) that are owned equipment.
  virtual std::vector<std::shared_ptr<Items::Item>> GetEquippedItems() const = 0;
  /// The unique id of the best owned item of the kind marker class (weapon, armour, hat,
  /// bag): the highest upgraded stat, the earlier item on a tie; "" when none is owned.
  virtual std::string GetBestItemId(const Fundamentals::AttributeClass& itemType) const = 0;
  /// True when some owned equipment is not worn and the best items differ from the worn ones.
  virtual bool CanEquipBestItems() const = 0;
  /// Wears the best weapon, armour, hat and bag when `CanEquipBestItems`.
  virtual void EquipBestItems() = 0;
  /// True when the item is one of `GetEquippedItems`.
  virtual bool IsContainedInEquipment(const Items::Item& item) const = 0;

  /// The equipped item of the slot that takes items carrying `itemType` (a weapon, armour,
  /// hat or bag marker); null for any other marker.
  std::shared_ptr<Items::Item> GetEquippedItemByType(const Fundamentals::IAttribute& itemType) const;
  /// The equipped item's unique id, "" when nothing is found.
  std::string GetEquippedItemId(const Fundamentals::AttributeClass& slot) const;

  template <class TSlot>
  void EquipItem(const std::string& uniqueId) { EquipItem(TSlot::StaticClass(), uniqueId); }
  /// Equips by the attribute's run-time class and value; nothing for null.
  void EquipItem(const EquipmentAttribute* attribute) {
    if (attribute) EquipItem(attribute->Class(), attribute->Value());
  }
  template <class TSlot>
  void UnequipItem() { UnequipItem(TSlot::StaticClass()); }
  template <class TSlot>
  std::shared_ptr<Items::Item> GetEquippedItem() const { return GetEquippedItem(TSlot::StaticClass()); }
  template <class TSlot>
  std::string GetEquippedItemId() const { return GetEquippedItemId(TSlot::StaticClass()); }
  template <class TType>
  std::string GetBestItemId() const { return GetBestItemId(TType::StaticClass()); }
};

}  // namespace Implementations::Gear
