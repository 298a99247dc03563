#include "Units/Installers/UnitsTypes.h"

#include <string>

#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Combat/Installers/CombatTypes.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Fundamentals/Specifics/Attributes/StringAttribute.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "Units/Basics/MetaModifiers.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Installers/UnitsManagerInstaller.h"
#include "Units/Specifics/Attributes/AbilityTypeAttribute.h"
#include "Units/Specifics/Attributes/EliteEnemyTypeAttribute.h"
#include "Units/Specifics/Attributes/EnemyTypeAttribute.h"
#include "Units/Specifics/Attributes/FlyingUnitAttribute.h"
#include "Units/Specifics/Attributes/ImmortalEffectAttribute.h"
#include "Units/Specifics/Attributes/PlayerTypeAttribute.h"
#include "Units/Specifics/Attributes/SelectedEffectAttribute.h"
#include "Units/Specifics/Attributes/SupportPowerAttribute.h"
#include "Units/Specifics/Attributes/SupportTypeAttribute.h"
#include "Units/Specifics/Attributes/TurretTypeAttribute.h"
#include "Units/Specifics/Attributes/UnitAttribute.h"
#include "Units/Specifics/Attributes/UnitTypeAttribute.h"
#include "Units/Specifics/Attributes/UpgradeStatsModifierAttribute.h"
#include "Units/Specifics/Attributes/WeaponAbilityTypeAttribute.h"
#include "Units/Specifics/Components/AttributableLinker.h"
#include "Units/Specifics/Components/DamageReceiverLinker.h"
#include "Units/Specifics/Components/EnemiesGroup.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Components/RandomMoveSpeedController.h"
#include "Units/Specifics/Components/UnitProvider.h"
#include "Units/Specifics/Components/UnitSpawnPoint.h"

namespace Implementations::Units {

namespace {
std::string Name(const char* qualifiedClass) {
  return std::string("Implementations.") + qualifiedClass + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterUnitsTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::ISerializable;
  using Fundamentals::IAttribute;
  Fundamentals::RegisterFundamentalsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);
  Characteristics::RegisterCharacteristicsTypes(registry);
  registry.Register<Engine::IInstaller>("Engine.IInstaller, Engine");

  Combat::RegisterCombatTypes(registry);

  registry.Register<Items::UniqueIdAttribute>(Name("Items.UniqueIdAttribute"), Bases<Fundamentals::StringAttribute>{});

  registry.Register<UnitAttribute>(Name("Units.UnitAttribute"), Bases<IAttribute>{});
  registry.Register<UnitTypeAttribute>(Name("Units.UnitTypeAttribute"), Bases<IAttribute>{});
  registry.Register<AbilityTypeAttribute>(Name("Units.AbilityTypeAttribute"), Bases<UnitTypeAttribute>{});
  registry.Register<WeaponAbilityTypeAttribute>(Name("Units.WeaponAbilityTypeAttribute"), Bases<AbilityTypeAttribute>{});
  registry.Register<SupportTypeAttribute>(Name("Units.SupportTypeAttribute"), Bases<UnitTypeAttribute>{});
  registry.Register<TurretTypeAttribute>(Name("Units.TurretTypeAttribute"), Bases<UnitTypeAttribute>{});
  registry.Register<EnemyTypeAttribute>(Name("Units.EnemyTypeAttribute"), Bases<UnitTypeAttribute>{});
  registry.Register<EliteEnemyTypeAttribute>(Name("Units.EliteEnemyTypeAttribute"), Bases<EnemyTypeAttribute>{});
  registry.Register<PlayerTypeAttribute>(Name("Units.PlayerTypeAttribute"), Bases<UnitTypeAttribute>{});
  registry.Register<FlyingUnitAttribute>(Name("Units.FlyingUnitAttribute"), Bases<IAttribute>{});
  registry.Register<ImmortalEffectAttribute>(Name("Units.ImmortalEffectAttribute"), Bases<IAttribute>{});
  registry.Register<SelectedEffectAttribute>(Name("Units.SelectedEffectAttribute"), Bases<IAttribute>{});
  registry.Register<SupportPowerAttribute>(Name("Units.SupportPowerAttribute"), Bases<Fundamentals::IntAttribute>{});
  registry.Register<UpgradeStatsModifierAttribute>(Name("Units.UpgradeStatsModifierAttribute"),
                                                   Bases<Fundamentals::FloatAttribute>{});

  registry.Register<UnitData>(Name("Units.UnitData"), Bases<Fundamentals::AttributableAsset>{});
  registry.Register<MetaModifiers>(Name("Units.MetaModifiers"), Bases<ISerializable>{});
  registry.Register<UnitsConfig>(Name("Units.UnitsConfig"), Bases<ISerializable>{});
  registry.Register<UnitsManagerInstaller>(Name("Units.UnitsManagerInstaller"), Bases<ISerializable, Engine::IInstaller>{});

  Engine::RegisterComponent<Unit>(registry, Name("Units.Unit"), Bases<Fundamentals::AttributableSceneObject>{});
  ::Services::Assets::RegisterInstantiateContracts<Unit>(registry);
  Engine::RegisterComponent<AttributableLinker>(registry, Name("Units.AttributableLinker"), Bases<Engine::Component>{});
  Engine::RegisterComponent<DamageReceiverLinker>(registry, Name("Units.DamageReceiverLinker"), Bases<Engine::Component>{});
  Engine::RegisterComponent<EnemiesGroup>(registry, Name("Units.EnemiesGroup"), Bases<Engine::Component>{});
  Engine::RegisterComponent<UnitProvider>(registry, Name("Units.UnitProvider"), Bases<Engine::Component>{});
  Engine::RegisterComponent<RandomMoveSpeedController>(registry, Name("Units.RandomMoveSpeedController"),
                                                      Bases<Engine::Component>{});
  Engine::RegisterComponent<UnitSpawnPoint>(registry, Name("Units.UnitSpawnPoint"), Bases<Engine::Component>{});
}

}  // namespace Implementations::Units
