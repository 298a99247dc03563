/*
 * Fills a registry with what units are made of: first the shared groups they build on, then unit
 * attributes, definitions with their configuration, and finally scene components. The movement and
 * enemy controller registrations both start by calling this function, so it can run several times
 * on one registry. Everything goes through the registry argument and nothing is stored here.
 */
#include "Units/Installers/UnitsTypes.h"

#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"
#include "Combat/Installers/CombatTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Equipments/Installers/EquipmentsTypes.h"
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
#include "Units/Specifics/Components/AttributableLinker.h"
#include "Units/Specifics/Components/DamageReceiverLinker.h"
#include "Units/Specifics/Components/EnemiesGroup.h"
#include "Units/Specifics/Components/RandomMoveSpeedController.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Components/UnitProvider.h"
#include "Units/Specifics/Components/UnitSpawnPoint.h"
#include "Vocabulary/Attributes/AbilityTypeAttribute.h"
#include "Vocabulary/Attributes/EliteEnemyTypeAttribute.h"
#include "Vocabulary/Attributes/EnemyTypeAttribute.h"
#include "Vocabulary/Attributes/PlayerTypeAttribute.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/TurretTypeAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Attributes/UnitTypeAttribute.h"
#include "Vocabulary/Attributes/WeaponAbilityTypeAttribute.h"
#include "Vocabulary/Installers/GameplayTypes.h"

namespace Implementations::Units {

void RegisterUnitsTypes(Engine::TypeRegistry& registry) {
  // The prerequisite groups come before any unit type; keep new unit registrations below them.
  Fundamentals::RegisterFundamentalsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);
  Characteristics::RegisterCharacteristicsTypes(registry);
  // Unit definitions name the gameplay and equipment tags.
  Gameplay::RegisterGameplayTypes(registry);
  Equipments::RegisterEquipmentsTypes(registry);
  Combat::RegisterCombatTypes(registry);

  // This attribute belongs to the Items namespace but is registered here because units carry it
  // too.
  Engine::RegisterTypes<Items::UniqueIdAttribute>(registry);

  // Each derived marker follows its base: WeaponAbilityTypeAttribute comes after
  // AbilityTypeAttribute, and EliteEnemyTypeAttribute after EnemyTypeAttribute. Keep that order
  // when adding one.
  Engine::RegisterTypes<UnitAttribute, UnitTypeAttribute, AbilityTypeAttribute, WeaponAbilityTypeAttribute,
                        SupportTypeAttribute, TurretTypeAttribute, EnemyTypeAttribute, EliteEnemyTypeAttribute,
                        PlayerTypeAttribute, FlyingUnitAttribute, ImmortalEffectAttribute, SelectedEffectAttribute,
                        SupportPowerAttribute, UpgradeStatsModifierAttribute>(registry);

  // UnitsManager is absent from this list because it is not registered as a type:
  // UnitsManagerInstaller registers it with the container builder instead.
  Engine::RegisterTypes<UnitData, MetaModifiers, UnitsConfig, UnitsManagerInstaller>(registry);

  // These are the components placed on scene objects. EnemiesGroup holds handles to Unit, and the
  // instantiate contracts registered next are also for Unit, so Unit leads the list.
  Engine::RegisterTypes<Unit, AttributableLinker, EnemiesGroup, UnitProvider, RandomMoveSpeedController,
                        UnitSpawnPoint>(registry);
  ::Services::Assets::RegisterInstantiateContracts<Unit>(registry);
  Engine::RegisterTypes<DamageReceiverLinker>(registry);
}

}  // namespace Implementations::Units
