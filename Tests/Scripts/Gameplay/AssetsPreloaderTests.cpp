/*
 * Checks on which frame the preloader warms the projectile pools, and what it does when there is
 * no projectiles factory. Each test adds the preloader to a scene, hands it a factories manager by
 * calling Construct directly, steps frames and reads back the frame it recorded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Time/Time.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Basics/FactoriesManager.h"
#include "Factories/Specifics/ProjectilesFactory.h"
#include "Gameplay/Specifics/Preloading/AssetsPreloader.h"
#include "Support/SceneBuilders.h"

using namespace Implementations;

namespace {

// The late case lets the component run five frames without its manager, so the wait must count
// from injection and not from waking.
TEST(AssetsPreloader, WarmsThePoolsOneFrameAfterItIsInjectedHoweverLateThatIs) {
  for (int lateFrames : {0, 5}) {
    SCOPED_TRACE(lateFrames);
    Engine::LogCapture log;
    TestSupport::SceneWorld world;
    Assets::AssetsManager assets;
    auto config = std::make_shared<Factories::FactoriesConfig>();
    config->SetFactory(std::make_shared<Factories::ProjectilesFactory>());
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(assets);
    // AsSelf lets the manager be resolved by its own type further down.
    builder.RegisterEntryPoint<Factories::FactoriesManager>().AsSelf().WithParameter("config", config);
    const auto scope = builder.Build();

    auto& preloader = world.Make("Preloader").AddComponent<Gameplay::AssetsPreloader>();
    world.Step(lateFrames);
    preloader.Construct(*scope->Resolve<Factories::FactoriesManager>());
    // Read after the late frames and before the next step, so the expected frame is relative to
    // the injection.
    const std::uint64_t injectedAfter = Engine::Time::FrameCount();
    world.Step(3);
    // The next frame sees the injection, the one after it (numbered from 0) warms the pools.
    EXPECT_EQ(preloader.PreloadFrame(), injectedAfter + 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  }
}

TEST(AssetsPreloader, WithoutAProjectilesFactoryLogsAndWarmsNothing) {
  Engine::LogCapture log;
  TestSupport::SceneWorld world;
  Factories::FactoriesManager factories;  // no table
  auto& preloader = world.Make("Preloader").AddComponent<Gameplay::AssetsPreloader>();
  preloader.Construct(factories);
  world.Step(3);
  // Still 0 after three frames, more than the successful case needs, so the warming was skipped
  // and not merely delayed.
  EXPECT_EQ(preloader.PreloadFrame(), 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ProjectilesFactory"));
}

}  // namespace
