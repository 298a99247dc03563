#include "Gear/Specifics/Handlers/MainWeaponHandler.h"

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Gear {

std::shared_ptr<Combat::DeviceAttribute> MainWeaponHandler::DeviceSlot(Fundamentals::IAttributable& unit,
                                                                       bool add) const {
  return ExactDeviceSlot<Combat::MainDeviceAttribute>(unit, add);
}

void MainWeaponHandler::OnArmed(Fundamentals::IAttributable& unit,
                                const Engine::ComponentHandle<Combat::Device>& released,
                                const Engine::ComponentHandle<Combat::Device>& held) {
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
