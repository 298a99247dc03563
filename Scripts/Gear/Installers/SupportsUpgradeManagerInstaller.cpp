/*
 * Carries the support upgrade configuration from serialized data to the manager's registration,
 * which exposes the manager both as its own class and as the skills' interface. `Serialize` must
 * have filled the asset pointer before `Install` runs.
 */
#include "Gear/Installers/SupportsUpgradeManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Purchases/Basics/PurchasesManager.h"

namespace Implementations::Gear {

void SupportsUpgradeManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Stops before anything is registered, so the manager is never set up with a null configuration.
  if (!_supportsUpgradeConfig)
    throw std::invalid_argument(
        "SupportsUpgradeManagerInstaller: \"_supportsUpgradeConfig\" names no SupportsUpgradeConfig asset");
  builder.RegisterEntryPoint<SupportsUpgradeManager>()
      .AsSelf()
      .As<Skills::ISupportsUpgrades>()
      .WithParameter("upgradeConfig", _supportsUpgradeConfig.Shared());
}

void SupportsUpgradeManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_supportsUpgradeConfig", _supportsUpgradeConfig, "a SupportsUpgradeConfig asset");
}

}  // namespace Implementations::Gear
