/*
 * Registers one stats manager under two types, so the gear can ask for the class and the skills
 * for `ISkillsScale`. It needs no configuration asset.
 */
#include "Gear/Installers/StatsManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Gear/Basics/StatsManager.h"

namespace Implementations::Gear {

void StatsManagerInstaller::Install(Engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<StatsManager>().AsSelf().As<Skills::ISkillsScale>(); }

}  // namespace Implementations::Gear
