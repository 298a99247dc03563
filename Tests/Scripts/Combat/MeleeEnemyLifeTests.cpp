// A melee enemy's whole life on the test level: the spawn point spawns it through the units
// factory, it walks the navigation floor to its place at the barricade, attacks the barricade,
// is shot dead by the player's pistol, is released to its pool and comes back from the same
// pool with full health.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Combat/Specifics/Weapons/DeviceAttackAttributeHandler.h"
#include "Combat/Specifics/Weapons/DeviceShootAttributeHandler.h"
#include "Combat/Specifics/Weapons/ReloadAttributeHandler.h"
#include "DamageTestKit.h"
#include "Database/Basics/DatabaseManager.h"
#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Events/Basics/EventsManager.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ProjectilesFactory.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Support/AssetWorld.h"
#include "Support/SystemsInjection.h"
#include "Support/AssetsServiceBuilder.h"
#include "Support/ContentFolder.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Components/UnitSpawnPoint.h"
#include "Units/Specifics/Controllers/AbstractEnemyController.h"
#include "Units/Specifics/Paths/SpawnablePathPositionAttributeController.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace DamageTestKit;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

namespace {

constexpr int kSecond = 60;      // frames
constexpr int kPlayerLayer = 3;  // "Player"
constexpr int kEnemyLayer = 4;   // "Enemy"

/// The test level with the game's units factory behind its spawn points and a projectiles
/// factory behind the weapons' shot handlers.
struct LevelWorld {
  TestSupport::SceneWorld world;
  Engine::PhysicsSystem physics{world.loop};
  Engine::NavigationSystem navigation{world.loop};
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Units::UnitsManager units;
  DpsManager::DpsManager dps;
  std::shared_ptr<Services::Assets::AssetsService> service;
  Assets::AssetsManager assets;
  Factories::UnitsFactory factory;
  std::shared_ptr<Factories::ProjectilesFactory> projectiles = std::make_shared<Factories::ProjectilesFactory>();
  Factories::FactoriesManager factories;
  Events::EventsManager bus;
  std::unique_ptr<Engine::Resolver> resolver;
  Units::MoveTargetPositionController* moveTargets = nullptr;
  std::vector<Units::UnitSpawnPoint*> spawnPoints;

  LevelWorld() {
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
    TestSupport::RegisterAssetTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
    service = TestSupport::MakeAssetsService();
    assets.Construct(service);
    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    levelsConfig->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
    levels.Construct(levelsConfig, database);
    units.Construct(world.content.Assets().Load<Units::UnitsConfig>("UnitsConfig"), levels);
    factory.Construct(units, assets);
    factory.SetUnitContract("Walker", std::make_shared<Factories::UnitsFactory::Contract>("MeleeEnemy"));
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(assets).AsSelf();
    resolver = builder.Build();
    auto config = std::make_shared<Factories::FactoriesConfig>();
    config->SetFactory(projectiles);
    factories.Construct(config, *resolver);
    world.scenes.SetInjector([this](Engine::GameObject& object) {
      TestSupport::InjectSystems(object, physics, &navigation);
      if (auto* point = object.GetComponent<Units::UnitSpawnPoint>()) {
        point->Construct(factory);
        spawnPoints.push_back(point);
      }
      if (auto* controller = object.GetComponent<Units::MoveTargetPositionController>()) moveTargets = controller;
      if (auto* receiver = object.GetComponent<Combat::SimpleDamageReceiver>()) receiver->Construct(dps);
      if (auto* shots = object.GetComponent<Combat::DeviceShootAttributeHandler>()) shots->Construct(factories, bus);
    });
  }
};

/// Arms a spawned melee enemy as the level glue does: a melee weapon with its timers, the
/// barricade as its combat target, and a body collider on the enemy layer when the template
/// has none.
void Arm(Units::Unit& enemy, Engine::GameObject& weaponObject, Combat::CombatTarget& barricade) {
  Engine::GameObject& body = enemy.GetGameObject();
  if (body.GetComponent<Engine::Collider>() == nullptr) {
    body.SetLayer(kEnemyLayer);
    auto& capsule = body.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(2.0f);
  }
  enemy.GetAttribute<VariablesTag, Combat::CombatTargetAttribute>()->SetValue(
      Engine::ComponentHandle<Engine::Component>(&barricade));
  // A template that brings its own weapon keeps it.
  const auto device = enemy.GetAttribute<VariablesTag, Combat::DeviceAttribute>();
  if (!device->Value()) {
    auto* weapon = weaponObject.GetComponent<Combat::MeleeWeaponDevice>();
    device->SetValue(Combat::DeviceAttribute::DeviceHandle(weapon));
  }
}

Engine::GameObject& MakeWeapon(TestSupport::SceneWorld& world) {
  Engine::GameObject& object = world.Make("Melee Weapon", nullptr, false);
  auto& weapon = object.AddComponent<Combat::MeleeWeaponDevice>();
  weapon.AddAttribute<CharacteristicsTag, Combat::AttackDistanceAttribute>(
      nullptr, Number<Combat::AttackDistanceAttribute>(1.5f));
  weapon.AddAttribute<CharacteristicsTag, Equipments::AttackDurationAttribute>(
      nullptr, Number<Equipments::AttackDurationAttribute>(0.5f));
  weapon.AddAttribute<CharacteristicsTag, Equipments::ReloadTimeAttribute>(
      nullptr, Number<Equipments::ReloadTimeAttribute>(0.5f));
  object.AddComponent<Combat::DeviceAttackAttributeHandler>().SetAttributable(&weapon);
  object.AddComponent<Combat::ReloadAttributeHandler>().SetAttributable(&weapon);
  object.SetActive(true);
  return object;
}

// The attack clip's "Attack" event, at the frame the clip would reach it.
// An animator with its own controller plays the clip's events by itself.
void PlayAttackEvents(Units::Unit& enemy, int& events) {
  if (!enemy.ContainAttribute<EffectsTag, Combat::AttackEffectAttribute>()) return;
  if (enemy.GetGameObject().GetComponent<Engine::Animator>()->Controller() != nullptr) return;
  Engine::AnimationEventInfo info;
  info.name = "Attack";
  enemy.GetGameObject().GetComponent<Engine::Animator>()->OnAnimationEvent.Raise(info);
  ++events;
}

}  // namespace

TEST(MeleeEnemyLife, SpawnsWalksToTheBarricadeAttacksItDiesAndRespawnsWithFullHealth) {
  LevelWorld w;
  Engine::LogCapture log;

  auto load = w.world.scenes.LoadSceneAsync("TestLevel");
  for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) w.world.Step();
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  ASSERT_NE(w.navigation.Mesh(), nullptr);
  ASSERT_NE(w.moveTargets, nullptr);
  ASSERT_FALSE(w.spawnPoints.empty());
  // One spawn point is enough for one life; the others stay off.
  for (std::size_t i = 1; i < w.spawnPoints.size(); ++i) w.spawnPoints[i]->GetGameObject().SetActive(false);
  Units::UnitSpawnPoint& spawnPoint = *w.spawnPoints[0];
  // The level scene replaced the scene of the test: the barricade and the weapon go in it.
  Engine::GameObject& barricadeObject = w.world.Make("Barricade Body");
  barricadeObject.GetTransform().SetPosition({0, 0, -3});
  // On the player's layer with a body, as the level's barricade: the enemy's own target
  // controller finds it there.
  barricadeObject.SetLayer(kPlayerLayer);
  barricadeObject.AddComponent<Engine::BoxCollider>().SetSize({12.0f, 2.0f, 1.0f});
  auto& barricadeUnit = barricadeObject.AddComponent<UnitContainer>();
  auto& barricadeReceiver = barricadeObject.AddComponent<RecordingReceiver>();
  auto& barricade = barricadeObject.AddComponent<Combat::CombatTarget>();
  barricade.SetAttributable(&barricadeUnit);
  barricade.SetTransform(&barricadeObject.GetTransform());
  barricade.SetDamageReceiver(&barricadeReceiver);
  Engine::GameObject& weaponObject = MakeWeapon(w.world);

  Engine::ComponentHandle<Units::Unit> enemy;
  for (int frame = 0; frame < 10 && !enemy.IsValid(); ++frame) {
    w.world.Step();
    enemy = spawnPoint.SpawnedUnit();
  }
  ASSERT_TRUE(enemy.IsValid()) << "the spawn point spawned through the units factory";
  Engine::GameObject* enemyObject = &enemy->GetGameObject();
  const auto health = enemy->GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>();
  ASSERT_TRUE(health);
  EXPECT_FLOAT_EQ(health->Value(), 40.0f) << "the definition's health";
  Arm(*enemy.Get(), weaponObject, barricade);
  w.moveTargets->HandleUnitSpawned(*enemy.Get());

  // Walks on the mesh to its place, then attacks the barricade there.
  int attackEvents = 0;
  for (int frame = 0; frame < 12 * kSecond && barricadeReceiver.hits.size() < 3; ++frame) {
    w.world.Step();
    PlayAttackEvents(*enemy.Get(), attackEvents);
  }
  const auto place = enemy->GetAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>();
  ASSERT_TRUE(place && place->Value());
  const glm::vec3 at = enemy->GetTransform().Position();
  EXPECT_TRUE(enemyObject->GetComponent<Engine::NavMeshAgent>()->IsOnNavMesh());
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(place->Value()->x, place->Value()->z)), 1.2f);
  EXPECT_EQ(barricadeReceiver.hits.size(), 3u) << "the barricade's receiver takes the enemy's hits";
  ASSERT_FALSE(barricadeReceiver.hits.empty());
  EXPECT_FLOAT_EQ(
      (barricadeReceiver.hits[0]->GetAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>()->Value()),
      10.0f);

  // Shot dead by the player's real pistol: its bullets fly from the muzzle, hit the enemy's
  // body collider and deal their damage through the enemy's receiver.
  Engine::GameObject& player = w.world.Make("Player");
  player.GetTransform().SetPosition({at.x, 0, -8});
  auto& playerUnit = player.AddComponent<UnitContainer>();
  playerUnit.AddAttribute<VariablesTag, Combat::CombatTargetAttribute>(
      nullptr, std::make_shared<Combat::CombatTargetAttribute>(
                   Engine::ComponentHandle<Engine::Component>(enemyObject->GetComponent<Combat::CombatTarget>())));
  Engine::GameObject& pistolObject =
      w.world.content.Assets().Load<Engine::Prefab>("Pistol")->Instantiate(&player.GetTransform());
  auto* pistol = pistolObject.GetComponent<Combat::RangedWeaponDevice>();
  ASSERT_NE(pistol, nullptr);
  const auto pistolDamage = pistol->GetAttribute<CharacteristicsTag, Equipments::DamageAttribute>();
  ASSERT_TRUE(pistolDamage);
  pistolDamage->SetMaxValue(15.0f);
  pistolDamage->SetValue(15.0f);
  pistol->Activate(playerUnit);
  w.world.Step();
  int released = 0;
  enemy->OnReleased().Subscribe([&](auto&) { ++released; });
  int frames = 0;
  for (; frames < 10 * kSecond && !enemy->ContainAttribute<EffectsTag, Combat::DeathAttribute>(); ++frames) {
    pistol->Use();
    w.world.Step();
  }
  EXPECT_TRUE((enemy->ContainAttribute<EffectsTag, Combat::DeathAttribute>())) << "shot dead";
  EXPECT_LE(health->Value(), 0.0f);
  EXPECT_GT(frames, kSecond) << "40 health takes three bullets of 15, fired half a second apart";
  w.world.Step(2);
  EXPECT_EQ(enemyObject->GetComponent<AI::AbstractEnemyController>()->ActiveStateName(), "Death");
  const std::size_t hitsAtDeath = barricadeReceiver.hits.size();

  // Released a second after its death, then the spawn point respawns it from the pool.
  w.world.Step(kSecond + 5);
  EXPECT_GE(released, 1);
  EXPECT_FALSE(enemyObject->ActiveInHierarchy());
  Engine::ComponentHandle<Units::Unit> next;
  for (int frame = 0; frame < 4 * kSecond && !next.IsValid(); ++frame) {
    w.world.Step();
    if (spawnPoint.SpawnedUnit().IsValid() && spawnPoint.SpawnedUnit().Get()->GetGameObject().ActiveInHierarchy())
      next = spawnPoint.SpawnedUnit();
  }
  ASSERT_TRUE(next.IsValid()) << "respawned";
  EXPECT_EQ(&next->GetGameObject(), enemyObject) << "the same instance, back from its pool";
  EXPECT_FALSE((next->ContainAttribute<EffectsTag, Combat::DeathAttribute>()));
  const auto newHealth = next->GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>();
  ASSERT_TRUE(newHealth);
  EXPECT_FLOAT_EQ(newHealth->Value(), newHealth->MaxValue());
  EXPECT_FLOAT_EQ(newHealth->Value(), 40.0f);
  EXPECT_EQ(barricadeReceiver.hits.size(), hitsAtDeath) << "a dead enemy attacks no more";
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}
