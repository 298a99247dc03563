/*
 * Ties the shared weapon logic to the second device slot, matched by exact class so that a main or
 * plain device slot is not taken for it.
 */
#include "Gear/Specifics/Handlers/SecondWeaponHandler.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Gear {

std::shared_ptr<Combat::DeviceAttribute> SecondWeaponHandler::DeviceSlot(Fundamentals::IAttributable& unit,
                                                                         bool add) const {
  return ExactDeviceSlot<Combat::SecondDeviceAttribute>(unit, add);
}

}  // namespace Implementations::Gear
