// Whole frames of the 60 m level with a crowd of the game's melee enemies (the benchmark's argument, 100 to 2,000) walking to the barricade
// line, as in the enemy benchmarks, and the player's side fighting them: four turrets from the
// shipped templates (spawned by the units factory through the player units controller, so their
// combat controllers, rotators, target controllers and shoot handlers run and their projectiles
// fly) and the two support templates, whatever they hold. Enemies the turrets kill come back at
// the start as fresh instances, and those at the line go back to the start, so all stay busy.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Audio/Basics/AudioConfig.h"
#include "Audio/Basics/AudioManager.h"
#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"
#include "Data/Basics/DataManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Events/Basics/EventsManager.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Services/Assets/Specifics/AssetsService.h"
#include "Status/Basics/StatusesConfig.h"
#include "Status/Basics/StatusesManager.h"
#include "Support/AssetsServiceBuilder.h"
#include "Support/NavigationBuilders.h"
#include "Support/NavigationScene.h"
#include "Turrets/Specifics/PlayerUnitsController.h"
#include "Turrets/Specifics/Turret.h"
#include "UnitViews/Specifics/UnitHealthBar.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

constexpr float kHalf = 30.0f;         // metres
constexpr float kBarricadeZ = -26.0f;  // the move target line
constexpr int kWarmUpFrames = 900;
const char* const kTurrets[] = {"Rocket", "Shotgun", "Megaphone", "Fire Gun"};  // unit ids
const char* const kSupports[] = {"SupportUnit", "FootballGirlUnit"};            // templates

struct Battle {
  TestSupport::NavigationScene world;
  Engine::SceneLoader content{world.scenes};
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Units::UnitsManager units;
  Data::DataManager data;
  DpsManager::DpsManager dps;
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  Status::StatusesManager statuses;
  Items::ItemsManager items;
  Audio::AudioManager audio;
  Levels::GameplayDropManager drops;  // no drop is marked here: the level's drop steps do not run
  Assets::AssetsManager assets;
  Factories::FactoriesManager factories;
  std::unique_ptr<Engine::Resolver> resolver;
  std::shared_ptr<Engine::Prefab> enemyTemplate;
  Engine::GameObject* weaponObject = nullptr;
  Units::Unit* player = nullptr;
  std::vector<Units::Unit*> allies;
  std::vector<Engine::ComponentHandle<Units::Unit>> enemies;
  std::vector<std::shared_ptr<Combat::MoveTargetPositionAttribute>> moveTargets;
  std::vector<glm::vec3> starts;
  std::vector<glm::vec3> places;
  int recycled = 0;
  int respawned = 0;

  bool withUnitViews = true;

  Battle(bool withAllies, int enemyCount, bool unitViews = true) : withUnitViews(unitViews) {
    static const bool registered = [] {
      Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
      Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
      return true;
    }();
    (void)registered;
    // GAME_CONTENT_DIR measures another content folder with the same code (an older one, to compare).
    const char* contentDir = std::getenv("GAME_CONTENT_DIR");
    content.Assets().LoadIndex(std::string(contentDir != nullptr ? contentDir : GAME_CONTENT_SOURCE_DIR) +
                               "/catalogue.json");
    InstallServices();
    Engine::RandomGenerator random(11);
    Engine::NavMeshSource source;
    TestSupport::AddObstacleField(source, random, kHalf);
    world.navigation.BuildMesh(source, {});

    weaponObject = &world.scenes.CreateObject(Engine::ObjectDef{.name = "Melee Weapon"});
    auto& weapon = weaponObject->AddComponent<Combat::MeleeWeaponDevice>();
    auto reach = std::make_shared<Combat::AttackDistanceAttribute>();
    reach->SetMaxValue(1.5f);
    reach->SetValue(1.5f);
    weapon.AddAttribute<Equipments::CharacteristicsTag, Combat::AttackDistanceAttribute>(nullptr, reach);
    enemyTemplate = content.Assets().Load<Engine::Prefab>("MeleeEnemy");
    for (int i = 0; i < enemyCount; ++i) {
      starts.push_back({random.Range(-25.0f, 25.0f), 0, random.Range(20.0f, 28.0f)});
      places.push_back({random.Range(-25.0f, 25.0f), 0, kBarricadeZ});
      enemies.emplace_back();
      moveTargets.emplace_back();
      Spawn(static_cast<std::size_t>(i));
    }
    if (withAllies) AddAllies();
    world.Step(2);  // the controllers build their graphs once armed
    for (std::size_t i = 0; i < enemies.size(); ++i) moveTargets[i]->SetValue(places[i]);
  }

  ~Battle() {
    world.scenes.SetInjector({});
    resolver->Dispose();
  }

  void InstallServices() {
    auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
    levelsConfig->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
    levels.Construct(levelsConfig, database);
    units.Construct(content.Assets().Load<Units::UnitsConfig>("UnitsConfig"), levels);
    statuses.Construct(content.Assets().Load<Status::StatusesConfig>("StatusesConfig"));
    items.Construct(content.Assets().Load<Items::ItemsConfig>("ItemsConfig"));
    audio.Construct(content.Assets().Load<Audio::AudioConfig>("AudioConfig"));
    assets.Construct(TestSupport::MakeAssetsService());
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(assets).AsSelf();
    builder.RegisterInstance(units).AsSelf();
    builder.RegisterInstance(levels).AsSelf().As<Rewards::IBasicLevelsCount>();
    builder.RegisterInstance(data).AsSelf();
    builder.RegisterInstance(dps).AsSelf();
    builder.RegisterInstance(events).AsSelf();
    builder.RegisterInstance(gameplay).AsSelf().As<Gameplay::IGameplayState>();
    builder.RegisterInstance(statuses).AsSelf();
    builder.RegisterInstance(items).AsSelf();  // the devices factory spawns devices by item id
    builder.RegisterInstance(drops).AsSelf();
    builder.RegisterInstance(audio).AsSelf();  // the hit and death effects play their sounds
    builder.RegisterInstance(factories).AsSelf().As<Factories::IFactoriesTable>();
    resolver = builder.Build();
    factories.Construct(content.Assets().Load<Factories::FactoriesConfig>("FactoriesConfig"), *resolver);
    // As the level scope does: what the scene makes is injected from it.
    Engine::Resolver* container = resolver.get();
    world.scenes.SetInjector([container](Engine::GameObject& object) {
      for (Engine::Component* component : object.GetComponents<Engine::Component>())
        if (auto* injectable = dynamic_cast<Engine::IInjectable*>(component)) container->Inject(*injectable);
    });
    gameplay.StartGameplay();
  }

  // A fresh enemy at its start, armed, heading for its place once its graph is built.
  void Spawn(std::size_t i) {
    Engine::GameObject& object = enemyTemplate->Instantiate();
    object.GetTransform().SetPosition(starts[i]);
    object.GetComponent<Engine::NavMeshAgent>()->SetAvoidancePriority(static_cast<int>(i % 99));
    // Without the views, the health bar (and the damage numbers it starts) is switched off.
    if (!withUnitViews)
      if (auto* bar = object.GetComponentInChildren<UnitViews::UnitHealthBar>()) bar->GetGameObject().SetActive(false);
    auto* unit = object.GetComponent<Units::Unit>();
    unit->GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>()->SetValue(
        Combat::DeviceAttribute::DeviceHandle(weaponObject->GetComponent<Combat::MeleeWeaponDevice>()));
    enemies[i] = Engine::ComponentHandle<Units::Unit>(unit);
    moveTargets[i] = unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveTargetPositionAttribute>();
  }

  // The player stands behind the barricade; the turrets and supports beside it.
  void AddAllies() {
    Engine::GameObject& playerObject =
        world.scenes.CreateObject(Engine::ObjectDef{.name = "Player", .active = false, .localPosition = {0, 0, -28}});
    player = &playerObject.AddComponent<Units::Unit>();
    auto link = std::make_shared<Combat::PlayerTransformAttribute>();
    link->SetValue(Engine::ComponentHandle<Engine::Transform>(&playerObject.GetTransform()));
    player->AddAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>(nullptr, link);
    player->AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>();
    playerObject.SetActive(true);
    data.SetData<Units::Unit>("Player", player);

    std::vector<Engine::Transform*> turretSlots;
    for (int i = 0; i < 4; ++i)
      turretSlots.push_back(&world.Make("Turret Slot", {-6.0f + 4.0f * i, 0, -28.5f}).GetTransform());
    Engine::GameObject& controllerObject = world.Make("Player Units");
    controllerObject.SetActive(false);
    auto& controller = controllerObject.AddComponent<Turrets::PlayerUnitsController>();
    auto unitsFactory = factories.GetFactory<Factories::UnitsFactory>();
    controller.Construct(*unitsFactory, units, data, events);
    controller.SetContainers(&world.Make("Football Girl Slot").GetTransform(), {}, turretSlots,
                             &world.Make("Skills Slot").GetTransform());
    controller.SetMaximums(0, 4, 0);
    controllerObject.SetActive(true);
    std::vector<Engine::Task<Turrets::PlayerUnitsController::UnitHandle>> spawns;
    for (const char* id : kTurrets) spawns.push_back(controller.CreateUnit(std::string(id)));
    for (int frame = 0; frame < 10; ++frame) world.Step();
    for (auto& spawn : spawns)
      if (spawn.IsCompleted())
        if (Units::Unit* turret = spawn.Result().Get()) allies.push_back(turret);

    float x = -8.0f;
    for (const char* name : kSupports) {
      Engine::GameObject& object = content.Assets().Load<Engine::Prefab>(name)->Instantiate();
      object.GetTransform().SetPosition({x, 0, -27.5f});
      x = -x;
      auto* support = object.GetComponent<Units::Unit>();
      if (support == nullptr) continue;
      if (auto supportLink = support->GetAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>())
        supportLink->SetValue(Engine::ComponentHandle<Engine::Transform>(&playerObject.GetTransform()));
      allies.push_back(support);
    }
  }

  // Enemies killed come back at the start as fresh instances, as the spawner's next ones would;
  // those at the line go back to the start and their target moves by a centimetre, so that the
  // walking state writes it again.
  void Recycle() {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      Units::Unit* unit = enemies[i].Get();
      if (unit == nullptr || unit->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()) {
        if (unit != nullptr) world.scenes.Destroy(unit->GetGameObject());
        Spawn(i);
        ++respawned;
        continue;
      }
      if (unit->GetTransform().Position().z > kBarricadeZ + 1.5f) continue;
      unit->GetTransform().SetPosition(starts[i]);
      places[i].x += (recycled++ % 2 == 0) ? 0.01f : -0.01f;
      moveTargets[i]->SetValue(places[i]);
    }
  }
};

// The benchmark's argument is the number of enemies.
void RunBattle(benchmark::State& state, bool withAllies, bool withUnitViews = true) {
  Battle battle(withAllies, static_cast<int>(state.range(0)), withUnitViews);
  // Fifteen seconds: the front of the crowd reaches the line and the turrets' range.
  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) {
    battle.world.Step();
    if (frame % 30 == 29) battle.Recycle();
  }
  const int respawnedBefore = battle.respawned;
  for (auto _ : state) {
    battle.world.Step();
    if (++frame % 30 == 0) battle.Recycle();
  }
  state.counters["allies"] = static_cast<double>(battle.allies.size());
  state.counters["killed"] =
      benchmark::Counter(static_cast<double>(battle.respawned - respawnedBefore), benchmark::Counter::kAvgIterations);
  state.counters["recycled"] = static_cast<double>(battle.recycled);
  int standing = 0;  // enemies whose agent the crowd did not take
  for (auto& handle : battle.enemies)
    if (Units::Unit* unit = handle.Get())
      if (auto* agent = unit->GetComponent<Engine::NavMeshAgent>(); agent != nullptr && !agent->IsOnNavMesh()) ++standing;
  state.counters["off_mesh"] = static_cast<double>(standing);
}

void BM_LevelEnemiesOnly(benchmark::State& state) {
  RunBattle(state, false);
  state.SetLabel("one whole frame (1/60 s) of the melee enemies on the level");
}
BENCHMARK(BM_LevelEnemiesOnly)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_LevelWithAllies(benchmark::State& state) {
  RunBattle(state, true);
  state.SetLabel("one whole frame (1/60 s) of the melee enemies, 4 turrets and 2 supports");
}
BENCHMARK(BM_LevelWithAllies)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_LevelWithAlliesWithoutUnitViews(benchmark::State& state) {
  RunBattle(state, true, false);
  state.SetLabel("as with allies, the enemies' health bars and damage numbers switched off");
}
BENCHMARK(BM_LevelWithAlliesWithoutUnitViews)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
