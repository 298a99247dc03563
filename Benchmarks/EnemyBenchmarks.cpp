// Whole frames of N of the game's melee enemies (the shipped template: state machine, point
// mover, navigation agent, health and attack handlers) walking to the barricade line of a
// 60 m level with obstacles. Each is armed, so its graph runs: MoveToTarget writes its move
// position, the mover drives the agent, and at the line it switches to Attack. Enemies at
// the line go back to the start, so the crowd stays busy; the cost per frame is read against N.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/MeleeWeaponDevice.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Support/NavigationBuilders.h"
#include "Support/NavigationScene.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Controllers/AbstractEnemyController.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

constexpr float kHalf = 30.0f;         // metres
constexpr float kBarricadeZ = -26.0f;  // the move target line

struct Enemy {
  Units::Unit* unit;
  AI::AbstractEnemyController* controller;
  std::shared_ptr<Combat::MoveTargetPositionAttribute> moveTarget;
};

struct Horde {
  TestSupport::NavigationScene world;
  Engine::SceneLoader content{world.scenes};
  std::vector<Enemy> enemies;
  std::vector<glm::vec3> starts;
  std::vector<glm::vec3> places;
  int recycled = 0;

  explicit Horde(int count) {
    static const bool registered = [] {
      Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
      Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
      return true;
    }();
    (void)registered;
    content.Assets().LoadIndex(GAME_CONTENT_SOURCE_DIR "/catalogue.json");
    Engine::RandomGenerator random(11);
    Engine::NavMeshSource source;
    TestSupport::AddObstacleField(source, random, kHalf);
    world.navigation.BuildMesh(source, {});
    const auto prefab = content.Assets().Load<Engine::Prefab>("MeleeEnemy");
    for (int i = 0; i < count; ++i) {
      starts.push_back({random.Range(-25.0f, 25.0f), 0, random.Range(20.0f, 28.0f)});
      places.push_back({random.Range(-25.0f, 25.0f), 0, kBarricadeZ});
      Engine::GameObject& object = prefab->Instantiate();
      object.GetTransform().SetPosition(starts.back());
      object.GetComponent<Engine::NavMeshAgent>()->SetAvoidancePriority(i % 99);
      auto* unit = object.GetComponent<Units::Unit>();
      Engine::GameObject& weaponObject = world.scenes.CreateObject(Engine::ObjectDef{.name = "Melee Weapon"});
      auto& weapon = weaponObject.AddComponent<Combat::MeleeWeaponDevice>();
      auto reach = std::make_shared<Combat::AttackDistanceAttribute>();
      reach->SetMaxValue(1.5f);
      reach->SetValue(1.5f);
      weapon.AddAttribute<Equipments::CharacteristicsTag, Combat::AttackDistanceAttribute>(nullptr, reach);
      unit->GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>()->SetValue(
          Combat::DeviceAttribute::DeviceHandle(&weapon));
      enemies.push_back({unit, object.GetComponent<AI::AbstractEnemyController>(),
                         unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveTargetPositionAttribute>()});
    }
    world.Step(2);  // the controllers build their graphs once armed
    for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i].moveTarget->SetValue(places[i]);
  }

  // Sends enemies at the line back to the start, as the next wave's spawns would; the move
  // target moves by a centimetre so that the walking state writes it again.
  void Recycle() {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      Units::Unit& unit = *enemies[i].unit;
      if (unit.GetTransform().Position().z > kBarricadeZ + 1.5f) continue;
      unit.GetTransform().SetPosition(starts[i]);
      places[i].x += (recycled++ % 2 == 0) ? 0.01f : -0.01f;
      enemies[i].moveTarget->SetValue(places[i]);
    }
  }

  double WalkingShare() const {
    int walking = 0;
    for (const Enemy& enemy : enemies) walking += enemy.controller->ActiveStateName() == "MoveToTarget" ? 1 : 0;
    return enemies.empty() ? 0.0 : static_cast<double>(walking) / static_cast<double>(enemies.size());
  }
};

void BM_MeleeEnemiesWalkToTheBarricade(benchmark::State& state) {
  Horde horde(static_cast<int>(state.range(0)));
  // Let the crowd spread out and plan before measuring.
  horde.world.Step(120);
  int frame = 0;
  for (auto _ : state) {
    horde.world.Step();
    if (++frame % 30 == 0) horde.Recycle();
  }
  state.counters["enemies"] = static_cast<double>(state.range(0));
  state.counters["walking"] = horde.WalkingShare();
  state.counters["recycled"] = static_cast<double>(horde.recycled);
  state.SetLabel("one whole frame (1/60 s): state machines, movers, crowd with avoidance, handlers");
}
BENCHMARK(BM_MeleeEnemiesWalkToTheBarricade)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
