/*
 * Fills the type registry with the factory classes and the types they work with, from a single
 * call. The registrations of units, combat, projectiles and effects run first, followed by the
 * factories themselves.
 */
#include "Factories/Installers/FactoriesTypes.h"

#include "Combat/Installers/CombatTypes.h"
#include "Combat/Installers/ProjectileTypes.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Factories/Basics/AbstractFactoryConfig.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Installers/FactoriesInstaller.h"
#include "Factories/Specifics/CaseInstancesFactory.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Factories/Specifics/ProjectilesFactory.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Installers/UnitsTypes.h"
#include "VFX/Installers/VFXTypes.h"
#include "Vocabulary/Interfaces/IFactory.h"

namespace Implementations::Factories {

void RegisterFactoriesTypes(Engine::TypeRegistry& registry) {
  Units::RegisterUnitsTypes(registry);
  Combat::RegisterCombatTypes(registry);
  Combat::RegisterProjectileTypes(registry);
  VFX::RegisterVFXTypes(registry);
  ::Services::Assets::RegisterInstantiateContracts<Units::Unit>(registry);
  Engine::RegisterTypes<Units::IUnitsFactory>(registry);

  // FactoriesConfig looks its keys up among the names registered here. Its Serialize fails on a
  // key that the registry cannot find, so a new factory class has to be registered before a
  // content file can name it in "_factories".
  Engine::RegisterTypes<IFactory, AbstractFactoryConfig, DevicesFactory, Combat::IProjectilesFactory,
                        ProjectilesFactory, UnitsFactory, ParticlesFactory,
                        FactoriesConfig, FactoriesInstaller>(registry);
  Engine::RegisterTypes<CaseInstancesFactory>(registry);
}

}  // namespace Implementations::Factories
