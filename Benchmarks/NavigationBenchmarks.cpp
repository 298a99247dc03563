// One crowd update of a wave: 300 agents walking across a level with obstacles
// towards a line at its far end, with avoidance; and the same crowd alone at the sizes
// of the level benchmarks, measured once its front has reached the line.

#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/Crowd.h"
#include "Support/NavigationBuilders.h"

using namespace Engine;

namespace {

constexpr int kAgents = 300;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalf = 30.0f;  // metres

struct Level {
  std::unique_ptr<NavMesh> mesh;
  std::unique_ptr<Crowd> crowd;
  std::vector<NavAgentHandle> agents;
  std::vector<glm::vec3> starts;
  std::vector<glm::vec3> goals;

  explicit Level(int count = kAgents) {
    RandomGenerator random(11);
    NavMeshSource source;
    TestSupport::AddObstacleField(source, random, kHalf);
    mesh = NavMesh::Build(source, {});
    crowd = std::make_unique<Crowd>(*mesh, count);
    for (int i = 0; i < count; ++i) {
      starts.push_back({random.Range(-25.0f, 25.0f), 0, random.Range(20.0f, 28.0f)});
      goals.push_back({random.Range(-25.0f, 25.0f), 0, -26.0f});
      agents.push_back(crowd->CreateAgent(
          {.position = starts.back(), .radius = 0.4f, .speed = random.Range(2.0f, 4.0f), .avoidancePriority = i % 99}));
      crowd->SetDestination(agents.back(), goals.back());
    }
  }

  // Sends arrived agents back to the start so the crowd stays busy.
  void Recycle() {
    for (std::size_t i = 0; i < agents.size(); ++i)
      if (crowd->Position(agents[i]).z < -24.0f) {
        crowd->Warp(agents[i], starts[i]);
        crowd->SetDestination(agents[i], goals[i]);
      }
  }
};

void BM_CrowdUpdate300(benchmark::State& state) {
  Level level;
  // Let the crowd spread out and plan before measuring.
  for (int i = 0; i < 120; ++i) level.crowd->Update(kFrame);
  int frame = 0;
  for (auto _ : state) {
    level.crowd->Update(kFrame);
    if (++frame % 30 == 0) level.Recycle();
  }
  state.SetLabel("300 agents with avoidance, one update of 1/60 s");
}
BENCHMARK(BM_CrowdUpdate300)->Unit(benchmark::kMicrosecond);

// The argument is the number of agents. Fifteen seconds of warm-up, as in the level benchmarks:
// the front of the crowd presses on the line, so that this weighs the crowd's share of their frame.
void BM_CrowdUpdate(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  int frame = 0;
  for (; frame < 900; ++frame) {
    level.crowd->Update(kFrame);
    if (frame % 30 == 29) level.Recycle();
  }
  for (auto _ : state) {
    level.crowd->Update(kFrame);
    if (++frame % 30 == 0) level.Recycle();
  }
  // Seconds of update per agent: the time per iteration over the agents.
  state.counters["per_agent"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel("the crowd alone, one update of 1/60 s");
}
BENCHMARK(BM_CrowdUpdate)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
