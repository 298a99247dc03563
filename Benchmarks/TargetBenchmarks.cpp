// Target searches of a busy wave: 300 targets on a 80 m arena with walls, and 100
// units each asking for the nearest visible target within 10 m.

#include <benchmark/benchmark.h>

#include <vector>

#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/PhysicsScene.h"

using Implementations::Combat::CombatTarget;
using Implementations::Combat::TargetProvider;

namespace {

// The first kAskers of these targets also do the asking, so kAskers may not exceed this count.
constexpr int kTargets = 300;
constexpr int kAskers = 100;
constexpr float kArenaHalf = 40.0f;  // metres
constexpr int kTargetLayer = 4;
constexpr int kObstacleLayer = 2;

struct Arena {
  TestSupport::PhysicsScene scene;
  std::vector<Engine::Transform*> askers;
  std::vector<CombatTarget*> own;

  Arena() {
    // The fixed seed gives both ignorePriority runs the same layout. Walls draw from the generator
    // first, so changing their number moves each target too.
    Engine::RandomGenerator random(11);
    for (int i = 0; i < 20; ++i) {
      Engine::GameObject& wall = scene.Make(
          "Wall", {random.Range(-kArenaHalf, kArenaHalf), 1, random.Range(-kArenaHalf, kArenaHalf)}, kObstacleLayer);
      wall.AddComponent<Engine::BoxCollider>().SetSize({2, 2, 2});
    }
    for (int i = 0; i < kTargets; ++i) {
      Engine::GameObject& object = scene.Make(
          "Target", {random.Range(-kArenaHalf, kArenaHalf), 0.5f, random.Range(-kArenaHalf, kArenaHalf)}, kTargetLayer);
      object.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
      auto& target = object.AddComponent<CombatTarget>();
      target.SetTransform(&object.GetTransform());
      // The cast drops the fraction, so priorities are 0, 1 or 2: a draw of 1.7 becomes 1, and the
      // upper bound of 2.99 keeps 3 out.
      target.SetPriority(static_cast<int>(random.Range(0.0f, 2.99f)));
      // Both vectors grow together, so own[i] is the target on the object that askers[i] belongs
      // to.
      if (i < kAskers) {
        askers.push_back(&object.GetTransform());
        own.push_back(&target);
      }
    }
    scene.physics.SyncTransforms();
  }
};

void BM_VisibleTargetSearches(benchmark::State& state) {
  Arena arena;
  const bool ignorePriority = state.range(0) != 0;
  for (auto _ : state) {
    // One iteration is 100 searches, so divide the reported time by 100 for a single one. Building
    // the arena stays outside the timing.
    for (int i = 0; i < kAskers; ++i)
      benchmark::DoNotOptimize(TargetProvider::GetVisibleTarget(
          *arena.askers[i], arena.own[i], 10.0f, 1u << kTargetLayer, 1u << kObstacleLayer, ignorePriority));
  }
}
BENCHMARK(BM_VisibleTargetSearches)->ArgName("ignorePriority")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
