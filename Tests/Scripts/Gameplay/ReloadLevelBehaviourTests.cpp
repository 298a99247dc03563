/*
 * Drives level reloads in the start-up world and checks their life cycle: the run ends at once, a
 * second request made meanwhile is refused, and a later one is accepted again. The test steps the
 * world by hand, so what it checks between two loops shows what Execute did before it first had to
 * wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Behaviours/ReloadLevelBehaviour.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "Support/StartUpWorld.h"

using namespace Implementations;

namespace {

TEST(ReloadLevelBehaviour, EndsTheRunReloadsTheLevelsSetAndRefusesASecondReloadMeanwhile) {
  TestSupport::StartUpWorld startUp;
  TestSupport::SceneWorld& world = startUp.World();
  const auto loading = startUp.Root().Resolve<Loading::LoadingManager>();
  const auto levels = startUp.Root().Resolve<Levels::LevelsManager>();
  // The cap of 300 steps turns a start-up that does not end into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 300 && (!loading->StartUpFlow().IsCompleted() || loading->IsLoading()); ++i) world.Step();
  ASSERT_FALSE(loading->IsLoading());
  levels->GetCurrentLevelData()->SetLoadingDataKey("MainMenuLoadingData");

  Engine::LogCapture log;
  Gameplay::GameplayManager gameplay;
  gameplay.StartGameplay();
  Gameplay::ReloadLevelBehaviour reload;
  reload.Construct(*loading, *levels, gameplay, world.content.Assets());

  const Engine::Task<bool> first = reload.Execute({});
  // No step has run since Execute was called, so the run has to end inside the call itself.
  EXPECT_FALSE(gameplay.IsGameplayStateActive());
  const Engine::Task<bool> second = reload.Execute({});
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.Result());
  EXPECT_FALSE(first.IsCompleted());

  for (int i = 0; i < 300 && !first.IsCompleted(); ++i) world.Step();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "MainMenuLoadingData"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

  const Engine::Task<bool> again = reload.Execute({});  // the first is over: a new reload starts
  EXPECT_FALSE(again.IsCompleted());
  for (int i = 0; i < 300 && !again.IsCompleted(); ++i) world.Step();
  EXPECT_TRUE(again.IsCompleted());
}

}  // namespace
