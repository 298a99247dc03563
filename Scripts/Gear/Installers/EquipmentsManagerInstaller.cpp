/*
 * Carries the slot configuration from serialized data into the container: `Serialize` fills the
 * asset pointer and `Install` passes it on to the manager, so the read has to come first.
 */
#include "Gear/Installers/EquipmentsManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Database/Basics/DatabaseManager.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Gear/Basics/EquipmentsManager.h"

namespace Implementations::Gear {

void EquipmentsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // The check precedes the registration, so a missing asset fails here by name and leaves the
  // builder untouched.
  if (!_equipmentsConfig) throw std::invalid_argument("EquipmentsManagerInstaller: \"_equipmentsConfig\" names no EquipmentsConfig asset");
  builder.RegisterEntryPoint<EquipmentsManager>().AsSelf().As<IEquipmentsManager>().WithParameter("equipmentsConfig", _equipmentsConfig.Shared());
}

void EquipmentsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_equipmentsConfig", _equipmentsConfig, "a EquipmentsConfig asset");
}

}  // namespace Implementations::Gear
