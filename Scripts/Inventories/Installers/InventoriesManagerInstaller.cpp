/*
 * Connects the configuration asset to the container: Serialize fills the asset reference, and
 * Install, which has to come after it, passes the asset to the manager.
 */
#include "Inventories/Installers/InventoriesManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Database/Basics/DatabaseManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Inventories {

void InventoriesManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Stops a missing asset here, before the manager could replace a null configuration with an
  // empty default.
  if (!_inventoriesConfig)
    throw std::invalid_argument("InventoriesManagerInstaller: \"_inventoriesConfig\" names no InventoriesConfig asset");
  // The name must match the parameter name the manager is registered to receive.
  builder.RegisterEntryPoint<InventoriesManager>().AsSelf().WithParameter("inventoriesConfig",
                                                                          _inventoriesConfig.Shared());
}

void InventoriesManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_inventoriesConfig", _inventoriesConfig, "an InventoriesConfig asset");
}

}  // namespace Implementations::Inventories
