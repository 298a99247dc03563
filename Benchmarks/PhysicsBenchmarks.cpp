// One fixed step of a busy wave: 500 units moving among level geometry, and
// 1,000 projectile sweeps of one step each.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Support/PhysicsBuilders.h"

using namespace Engine;

namespace {

// Splits the cost of a fixed physics step into parts that can be compared: writing poses, stepping
// the world and sweeping spheres. Each benchmark builds its own Wave from the same seed, so all
// four start from the same layout. Where all three parts run, poses are written first, the world
// steps, and the casts then query the result. The casts themselves never change, so hit counts
// vary only as the units move.
constexpr int kUnits = 500;
constexpr int kCasts = 1000;
constexpr float kStep = 0.02f;
constexpr float kArenaHalf = 40.0f;  // metres
constexpr int kUnitLayer = 4;

// The first three vectors run in parallel: index i names one unit in each. The two cast vectors
// pair up the same way.
struct Wave {
  PhysicsWorld world;
  std::vector<ColliderHandle> units;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> velocities;
  std::vector<glm::vec3> castOrigins;
  std::vector<glm::vec3> castDirections;

  Wave() {
    // All draws come from this one sequence, so adding or reordering a draw shifts everything
    // placed after it.
    RandomGenerator random(7);
    TestSupport::AddFloor(world, 0.0f, kArenaHalf, 1);
    for (int i = 0; i < 20; ++i)
      TestSupport::AddBox(world, {random.Range(-kArenaHalf, kArenaHalf), 1, random.Range(-kArenaHalf, kArenaHalf)},
                          {1, 1, 1}, glm::quat(1, 0, 0, 0), 2);
    for (int i = 0; i < kUnits; ++i) {
      const glm::vec3 p{random.Range(-kArenaHalf, kArenaHalf), 0, random.Range(-kArenaHalf, kArenaHalf)};
      positions.push_back(p);
      velocities.push_back({random.Range(-1.0f, 1.0f), 0, random.Range(-4.0f, -1.0f)});
      // The centre sits half the height above the position, so a unit at y = 0 spans 0 to 1.8 m
      // and the casts at 1 m can meet it.
      units.push_back(world.CreateCollider(
          {.shape = {.type = ShapeType::Capsule, .radius = 0.4f, .height = 1.8f, .center = {0, 0.9f, 0}},
           .position = p,
           .layer = kUnitLayer}));
    }
    // Projectiles flying at about 20 m/s: 0.4 m per step, at chest height.
    for (int i = 0; i < kCasts; ++i) {
      castOrigins.push_back({random.Range(-kArenaHalf, kArenaHalf), 1.0f, random.Range(-kArenaHalf, kArenaHalf)});
      castDirections.push_back(glm::normalize(glm::vec3(random.Range(-0.3f, 0.3f), 0, 1)));
    }
  }

  void MoveUnits() {
    for (std::size_t i = 0; i < units.size(); ++i) {
      positions[i] += velocities[i] * kStep;
      // A unit leaving the far edge re-enters opposite, keeping the density steady: z = -40.05
      // becomes 39.95.
      if (positions[i].z < -kArenaHalf) positions[i].z += 2 * kArenaHalf;
      world.SetColliderPose(units[i], positions[i], glm::quat(1, 0, 0, 0));
    }
  }
};

void BM_PhysicsStepWithSphereCasts(benchmark::State& state) {
  Wave wave;
  std::array<CastHit, 16> hits{};
  int found = 0;
  for (auto _ : state) {
    wave.MoveUnits();
    wave.world.Step(kStep);
    for (int i = 0; i < kCasts; ++i)
      found += wave.world.SphereCastAll(wave.castOrigins[static_cast<std::size_t>(i)], 0.25f,
                                        wave.castDirections[static_cast<std::size_t>(i)], 0.4f,
                                        1u << kUnitLayer | 1u << 2, TriggerMode::Ignore, hits);
  }
  // A label rather than a counter: counters present in only some benchmarks break the CSV output.
  const long hitsPerStep = state.iterations() > 0 ? found / static_cast<long>(state.iterations()) : 0;
  // The average is a whole number, rounded down: 2999 hits over 1000 iterations shows 2.
  state.SetLabel("500 moving capsules, 1000 sphere casts of 0.4 m (" + std::to_string(hitsPerStep) +
                 " hits), per fixed step");
}
BENCHMARK(BM_PhysicsStepWithSphereCasts)->Unit(benchmark::kMicrosecond);

void BM_SphereCastsOnly(benchmark::State& state) {
  Wave wave;
  // One step before timing; after it nothing moves, so every iteration repeats the same queries.
  wave.world.Step(kStep);
  std::array<CastHit, 16> hits{};
  int found = 0;
  for (auto _ : state) {
    for (int i = 0; i < kCasts; ++i)
      found += wave.world.SphereCastAll(wave.castOrigins[static_cast<std::size_t>(i)], 0.25f,
                                        wave.castDirections[static_cast<std::size_t>(i)], 0.4f,
                                        1u << kUnitLayer | 1u << 2, TriggerMode::Ignore, hits);
  }
  // Uses the total, so the compiler cannot discard the counting as dead work.
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_SphereCastsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void BM_MoveAndStepOnly(benchmark::State& state) {
  Wave wave;
  for (auto _ : state) {
    wave.MoveUnits();
    wave.world.Step(kStep);
  }
}
BENCHMARK(BM_MoveAndStepOnly)->Unit(benchmark::kMicrosecond);
// Poses are written with no step between them; the gap to BM_MoveAndStepOnly indicates what the
// step adds.
void BM_MoveOnly(benchmark::State& state) {
  Wave wave;
  for (auto _ : state) wave.MoveUnits();
}
BENCHMARK(BM_MoveOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
