/*
 * Two lookups built on the virtual `GetEquippedItem`, keeping no state of their own.
 */
#include "Gear/Basics/IEquipmentsManager.h"

#include "Fundamentals/Basics/IAttribute.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"

namespace Implementations::Gear {

// Markers are tested in turn and the first match picks the slot.
std::shared_ptr<Items::Item> IEquipmentsManager::GetEquippedItemByType(const Fundamentals::IAttribute& itemType) const {
  if (Fundamentals::IsInstance<Items::WeaponTypeAttribute>(itemType)) return GetEquippedItem<MainWeaponAttribute>();
  if (Fundamentals::IsInstance<Items::ArmorTypeAttribute>(itemType)) return GetEquippedItem<ArmorAttribute>();
  if (Fundamentals::IsInstance<Items::HatTypeAttribute>(itemType)) return GetEquippedItem<HatAttribute>();
  if (Fundamentals::IsInstance<Items::BagTypeAttribute>(itemType)) return GetEquippedItem<BagAttribute>();
  return nullptr;
}

// The id comes from the item found, not from the slot, so a slot still naming an item no longer
// owned gives "".
std::string IEquipmentsManager::GetEquippedItemId(const Fundamentals::AttributeClass& slot) const {
  const auto item = GetEquippedItem(slot);
  return item ? item->UniqueId() : std::string();
}

}  // namespace Implementations::Gear
