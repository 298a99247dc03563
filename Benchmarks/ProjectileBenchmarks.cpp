// One fixed step of a busy wave's shots: 500 live projectiles flying on their straight
// mover, each sweeping its path with the buffered collision detector, among 300 enemy
// bodies. Shots that leave the arena go back to their pool and are fired again.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileRaycastCollisionDetector.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/Time.h"
#include "Support/PhysicsBuilders.h"
#include "Support/PhysicsScene.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;

namespace {

constexpr int kProjectiles = 500;
constexpr int kEnemies = 300;
constexpr float kArenaHalf = 40.0f;  // metres
constexpr int kEnemyLayer = 4;

struct Volley {
  TestSupport::PhysicsScene scene;
  std::vector<Engine::GameObject*> shots;
  Engine::RandomGenerator random{11};
  long hits = 0;

  Volley() {
    for (int i = 0; i < kEnemies; ++i)
      TestSupport::AddSphere(scene.physics.World(),
                             {random.Range(-kArenaHalf, kArenaHalf), 1.0f, random.Range(-kArenaHalf, kArenaHalf)}, 0.5f,
                             kEnemyLayer);
    for (int i = 0; i < kProjectiles; ++i) {
      Engine::GameObject& object = scene.Make("Shot");
      object.SetActive(false);
      auto& projectile = object.AddComponent<Projectile>();
      auto speed = std::make_shared<MovementSpeedAttribute>();
      speed->SetMaxValue(20.0f);  // 0.4 m a step; the detector keeps 4 positions
      speed->SetValue(20.0f);
      projectile.AddAttribute<Equipments::CharacteristicsTag, MovementSpeedAttribute>(nullptr, speed);
      projectile.AddAttribute<Gameplay::VariablesTag, MoveDirectionAttribute>();
      object.AddComponent<ProjectileMovementController>().SetMaxDistance(1e9f, false);
      auto& detector = object.AddComponent<ProjectileRaycastCollisionDetector>();
      detector.SetPhysics(&scene.physics);
      detector.Configure(1u << kEnemyLayer, Engine::TriggerMode::Ignore, 0.1f);
      detector.OnCollisionDetected().Subscribe([this](const Engine::CastHit&) { ++hits; });
      shots.push_back(&object);
      Fire(object, random.Range(-kArenaHalf, kArenaHalf));
    }
    scene.Step(2);  // every flight under way
  }

  void Fire(Engine::GameObject& object, float z) {
    object.SetActive(false);
    object.GetTransform().SetPosition({random.Range(-kArenaHalf, kArenaHalf), 1.0f, z});
    object.GetComponent<Projectile>()
        ->GetAttribute<Gameplay::VariablesTag, MoveDirectionAttribute>()
        ->SetValue({random.Range(-0.3f, 0.3f), 0.0f, 1.0f});
    object.SetActive(true);
  }

  /// Runs frames until one fixed step has passed, recycling shots that left the arena.
  void FixedStep() {
    const double before = Engine::Time::FixedTime();
    while (Engine::Time::FixedTime() == before) scene.Step();
    for (Engine::GameObject* shot : shots)
      if (shot->GetTransform().Position().z > kArenaHalf) Fire(*shot, -kArenaHalf);
  }
};

void BM_ProjectilesFixedStep(benchmark::State& state) {
  static const bool registered = [] {
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)registered;
  Volley volley;
  for (auto _ : state) volley.FixedStep();
  state.counters["hits/step"] = benchmark::Counter(static_cast<double>(volley.hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProjectilesFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
