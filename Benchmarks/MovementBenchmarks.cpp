// Whole frames of a wave walking to the barricade line: N enemies, each a unit whose point
// mover drives its navigation agent, on a 60 m floor with obstacles. Enemies that reach the
// line go back to the start, so the crowd stays busy; the cost per frame is read against N.

#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Random.h"
#include "Support/MovementWorld.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"

using namespace Implementations;

namespace {

constexpr float kHalf = 30.0f;         // metres
constexpr float kBarricadeZ = -26.0f;  // the line they walk to

struct Wave {
  TestSupport::MovementWorld world;
  std::vector<TestSupport::MovementWorld::Walker> enemies;
  std::vector<glm::vec3> starts;
  std::vector<glm::vec3> places;

  explicit Wave(int count) {
    Engine::RandomGenerator random(11);
    Engine::NavMeshSource source;
    TestSupport::AddObstacleField(source, random, kHalf);
    world.navigation.BuildMesh(source, {});
    for (int i = 0; i < count; ++i) {
      starts.push_back({random.Range(-25.0f, 25.0f), 0, random.Range(20.0f, 28.0f)});
      places.push_back({random.Range(-25.0f, 25.0f), 0, kBarricadeZ});
      auto walker = world.MakeWalker("Enemy", starts.back(), random.Range(2.0f, 4.0f));
      walker.agent.SetAvoidancePriority(i % 99);
      auto& mover = walker.object.AddComponent<Units::MovePointAttributeHandler>();
      mover.SetNavigation(walker.navigation);
      mover.SetAttributable(&walker.unit);
      mover.SetNavigationAgent(&walker.agent);
      mover.SetStopDistance(0.3f);
      walker.object.SetActive(true);
      enemies.push_back(walker);
    }
    world.Step();
    for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i].movePosition->SetValue(places[i]);
  }

  // Sends enemies at the line back to the start, as the next wave's spawns would.
  void Recycle() {
    for (std::size_t i = 0; i < enemies.size(); ++i)
      if (enemies[i].Position().z < kBarricadeZ + 1.5f) {
        enemies[i].object.GetTransform().SetPosition(starts[i]);
        enemies[i].movePosition->SetValue(places[i]);
      }
  }
};

void BM_WaveWalksToTheBarricade(benchmark::State& state) {
  Wave wave(static_cast<int>(state.range(0)));
  // Let the crowd spread out and plan before measuring.
  wave.world.Step(120);
  int frame = 0;
  for (auto _ : state) {
    wave.world.Step();
    if (++frame % 30 == 0) wave.Recycle();
  }
  state.counters["enemies"] = static_cast<double>(state.range(0));
  state.SetLabel("one whole frame (1/60 s): movers, crowd update with avoidance, transforms");
}
BENCHMARK(BM_WaveWalksToTheBarricade)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
