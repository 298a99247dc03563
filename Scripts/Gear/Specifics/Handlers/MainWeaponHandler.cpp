/*
 * Ties the shared weapon logic to the main device slot and keeps the unit's current device in step
 * with it. The base calls OnArmed after a release and again after arming, so a swap first empties
 * the current slot and then fills it.
 */
#include "Gear/Specifics/Handlers/MainWeaponHandler.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Gear {

std::shared_ptr<Combat::DeviceAttribute> MainWeaponHandler::DeviceSlot(Fundamentals::IAttributable& unit,
                                                                       bool add) const {
  return ExactDeviceSlot<Combat::MainDeviceAttribute>(unit, add);
}

void MainWeaponHandler::OnArmed(Fundamentals::IAttributable& unit,
                                const Engine::ComponentHandle<Combat::Device>& released,
                                const Engine::ComponentHandle<Combat::Device>& held) {
  // This slot is never created here, so units without a current device are left alone. If it holds
  // some device other than the released one, neither arming nor releasing changes it.
  const auto current = ExactDeviceSlot<Combat::DeviceAttribute>(unit, false);
  if (!current) return;
  const Combat::Device* now = current->Value().Get();
  if (held.IsValid()) {
    if (now == nullptr) current->SetValue(held);
  } else if (now == nullptr || now == released.Get()) {
    current->SetValue({});
  }
}

}  // namespace Implementations::Gear
