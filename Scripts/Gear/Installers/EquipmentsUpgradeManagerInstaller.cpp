/*
 * Carries the upgrade configuration from serialized data to the upgrade manager's registration;
 * `Serialize` must have filled the asset pointer before `Install` runs.
 */
#include "Gear/Installers/EquipmentsUpgradeManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"

namespace Implementations::Gear {

void EquipmentsUpgradeManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_equipmentsUpgradeConfig) throw std::invalid_argument("EquipmentsUpgradeManagerInstaller: \"_equipmentsUpgradeConfig\" names no EquipmentsUpgradeConfig asset");
  // Registered under its own class only, so consumers ask for `EquipmentsUpgradeManager` itself.
  // The parameter name is text, which the compiler does not check against the manager's
  // constructor.
  builder.RegisterEntryPoint<EquipmentsUpgradeManager>().AsSelf().WithParameter("upgradeConfig", _equipmentsUpgradeConfig.Shared());
}

void EquipmentsUpgradeManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_equipmentsUpgradeConfig", _equipmentsUpgradeConfig, "a EquipmentsUpgradeConfig asset");
}

}  // namespace Implementations::Gear
