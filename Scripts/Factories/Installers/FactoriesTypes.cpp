#include "Factories/Installers/FactoriesTypes.h"

#include <string>

#include "Combat/Installers/CombatTypes.h"
#include "Combat/Installers/ProjectileTypes.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Factories/Basics/AbstractFactoryConfig.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/IFactory.h"
#include "Factories/Installers/FactoriesInstaller.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Factories/Specifics/ProjectilesFactory.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "Units/Installers/UnitsTypes.h"
#include "VFX/Installers/VFXTypes.h"

namespace Implementations::Factories {

namespace {
std::string Name(const char* className) {
  return std::string("Implementations.Factories.") + className + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterFactoriesTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::ISerializable;
  Units::RegisterUnitsTypes(registry);
  Combat::RegisterCombatTypes(registry);
  Combat::RegisterProjectileTypes(registry);
  VFX::RegisterVFXTypes(registry);
  ::Services::Assets::RegisterInstantiateContracts<Units::Unit>(registry);
  registry.Register<Units::IUnitsFactory>(std::string("Implementations.Units.IUnitsFactory, ") +
                                          Fundamentals::kGameModule);

  registry.Register<IFactory>(Name("IFactory"));
  registry.Register<AbstractFactoryConfig>(Name("AbstractFactoryConfig"), Bases<ISerializable, IFactory>{});
  registry.Register<DevicesFactory>(Name("DevicesFactory"), Bases<AbstractFactoryConfig>{});
  registry.Register<Combat::IProjectilesFactory>(std::string("Implementations.Combat.IProjectilesFactory, ") +
                                                 Fundamentals::kGameModule);
  Engine::RegisterTypes<ProjectilesFactory>(registry);
  registry.Register<UnitsFactory>(Name("UnitsFactory"), Bases<AbstractFactoryConfig, Units::IUnitsFactory>{});
  registry.Register<ParticlesFactory>(Name("ParticlesFactory"), Bases<ISerializable, IFactory>{});
  registry.Register<FactoriesConfig>(Name("FactoriesConfig"), Bases<ISerializable>{});
  registry.Register<FactoriesInstaller>(Name("FactoriesInstaller"), Bases<ISerializable, Engine::IInstaller>{});
}

}  // namespace Implementations::Factories
