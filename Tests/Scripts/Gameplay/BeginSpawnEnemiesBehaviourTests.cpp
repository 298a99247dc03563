#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Behaviours/BeginSpawnEnemiesBehaviour.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Support/LevelPlayWorld.h"

using namespace Implementations;

namespace {

// The wave start step starts the level's waves on the spawner it names and completes at
// once; naming none fails the step with an error, so the level never waits for waves
// that cannot come.
TEST(BeginSpawnEnemiesBehaviour, StartsTheNamedSpawnersWavesOrFailsWithoutOne) {
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "spawner named" : "no spawner");
    TestSupport::LevelPlayWorld run(TestSupport::LevelsWithWaves({{2}}));
    run.gameplay.StartGameplay();
    Gameplay::BeginSpawnEnemiesBehaviour step;
    if (named) step.SetEnemiesSpawnController(&run.spawner);
    Engine::LogCapture log;
    auto task = step.Execute(Engine::CancellationToken());
    ASSERT_TRUE(task.IsCompleted()) << "the waves run on their own";
    EXPECT_EQ(task.Result(), named);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), named ? 0u : 1u);
    run.world.Step(120);
    EXPECT_EQ(run.spawner.SpawnedUnits().size(), named ? 2u : 0u);
  }
}

}  // namespace
