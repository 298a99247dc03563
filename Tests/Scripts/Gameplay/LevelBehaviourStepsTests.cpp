/*
 * Runs the steps of a level's behaviour lists one at a time, without the controller that would
 * chain them. A step gets its collaborators through Construct or setters, then Execute returns a
 * task of bool that is either complete at once or needs frames from the shared loop. Release is
 * the other half for steps that hold something: it cancels a pending wait or stops a player. An
 * empty token is passed wherever cancellation by the level is not under test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Database/Basics/DatabaseManager.h"
#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Audio/Specifics/AudioPlayer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"
#include "Gameplay/Basics/AnalyticsService.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Specifics/Behaviours/ActivateSceneObjectsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/DelayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/EndGameplayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/IncreaseLevelBehaviour.h"
#include "Gameplay/Specifics/Behaviours/PlayAudioBehaviour.h"
#include "Gameplay/Specifics/Behaviours/ResetDpsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/StartGameplayBehaviour.h"
#include "Gameplay/Specifics/Behaviours/StartLevelAnalyticsBehaviour.h"
#include "Gameplay/Specifics/Behaviours/WaitGameplayStartBehaviour.h"
#include "Levels/Basics/LevelsManager.h"
#include "Support/FakeStorage.h"

using namespace Implementations;
using namespace Implementations::Gameplay;

namespace {

class StepsTest : public testing::Test {
 protected:
  /// Frames until the task completes, at most `limit`.
  int FramesUntilDone(const Engine::Task<bool>& task, int limit = 1000) {
    // Zero means the task was complete before a frame ran. A task that hangs gives back the limit,
    // so the caller's comparison fails instead of the test looping forever.
    int frames = 0;
    while (!task.IsCompleted() && frames < limit) {
      loop.RunVirtualFrame();
      ++frames;
    }
    return frames;
  }

  // Comes before the manager, so the manager and its clock are destroyed while the loop still
  // exists.
  Engine::FrameLoop loop;
  GameplayManager gameplay;
};

TEST_F(StepsTest, DelayWaitsInRealTimeWhateverTheTimeScale) {
  struct Case {
    const char* name;
    bool random;
    float seconds;
    float timeScale;
  };
  // Equal bounds make the random delay predictable. The frames wanted ignore the scale: 0.5 s is
  // 30, 2 s at scale 0 is 120, 1 s at scale 1.5 is 60, and a zero delay completes inside Execute.
  const Case cases[] = {
      {"fixed, scale 1", false, 0.5f, 1.0f},
      {"random of equal bounds, paused", true, 2.0f, 0.0f},
      {"fixed, scale 1.5", false, 1.0f, 1.5f},
      {"zero", false, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DelayBehaviour delay;
    if (c.random)
      delay.SetRandomDelay(c.seconds, c.seconds);
    else
      delay.SetDelay(c.seconds);
    Engine::Time::SetTimeScale(c.timeScale);
    Engine::CancellationSource level;
    const Engine::Task<bool> task = delay.Execute(level.Token());
    level.Cancel();  // the delay does not watch the level
    EXPECT_EQ(FramesUntilDone(task), static_cast<int>(c.seconds * 60.0f + 0.5f));
    // Success, not cancellation, although the token's source was canceled before the first frame.
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_TRUE(task.Result());
  }
  // The fixture does not reset the static time scale, so the test puts it back itself.
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(StepsTest, StartAndEndStepsDriveTheRunAndTheClock) {
  StartGameplayBehaviour start;
  start.Construct(gameplay);
  EndGameplayBehaviour end;
  end.Construct(gameplay);
  const auto started = start.Execute({});
  // The && keeps Result from being read while the task is still pending.
  EXPECT_TRUE(started.IsCompleted() && started.Result());
  EXPECT_TRUE(gameplay.IsGameplayStateActive());
  EXPECT_TRUE(gameplay.Clock().IsTracking());
  const auto ended = end.Execute({});
  EXPECT_TRUE(ended.IsCompleted() && ended.Result());
  EXPECT_FALSE(gameplay.IsGameplayStateActive());
  EXPECT_FALSE(gameplay.Clock().IsTracking());
}

TEST_F(StepsTest, WaitForTheRunEndsAtOnceWhenActiveElseAfterTheStartOrByRelease) {
  WaitGameplayStartBehaviour wait;
  // The step takes a shared pointer but the fixture owns the manager, hence a deleter that does
  // nothing. The manager must outlive the step, and as a fixture member it does.
  wait.Construct(std::shared_ptr<GameplayManager>(&gameplay, [](auto*) {}));

  const auto early = wait.Execute({});
  loop.RunVirtualFrames(3);
  EXPECT_FALSE(early.IsCompleted());
  gameplay.StartGameplay();
  EXPECT_EQ(FramesUntilDone(early), 1);  // seen at the next update
  EXPECT_TRUE(early.Result());

  // With the run already active the task is complete on return and needs no frame.
  const auto already = wait.Execute({});
  EXPECT_TRUE(already.IsCompleted() && already.Result());

  gameplay.EndGameplay();
  // Nothing is waiting at this point, and this release must not spoil the wait begun next.
  wait.Release();
  const auto released = wait.Execute({});
  loop.RunVirtualFrame();
  wait.Release();
  // Release ends a pending wait as canceled, not as completed with false.
  EXPECT_TRUE(released.IsCanceled());
  gameplay.StartGameplay();  // no longer listened to
  loop.RunVirtualFrame();
}

TEST_F(StepsTest, ActivateSceneObjectsSetsEachListedObjectAndSkipsGoneOnes) {
  Engine::SceneManager scenes(loop);
  // Both objects start inactive, so finding them active later shows the step's own work.
  Engine::GameObject& first = scenes.CreateObject(Engine::ObjectDef{.name = "First", .active = false});
  Engine::GameObject& second = scenes.CreateObject(Engine::ObjectDef{.name = "Second", .active = false});
  Engine::GameObject& gone = scenes.CreateObject("Gone");
  ActivateSceneObjectsBehaviour step;
  // The object to be destroyed sits between the two live ones: a step that gave up at the first
  // dead handle would leave the second object unset.
  step.SceneObjects() = {first.Handle(), gone.Handle(), second.Handle()};
  scenes.Destroy(gone);
  step.SetActivate(true);
  EXPECT_TRUE(step.Execute({}).IsCompleted());
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  step.SetActivate(false);
  EXPECT_TRUE(step.Execute({}).IsCompleted());
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(StepsTest, LevelStepsReadAndRaiseTheCurrentLevel) {
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
  database.Construct(databaseConfig, storage, "test");
  auto config = std::make_shared<Levels::LevelsConfig>();
  config->SetLevelsDatabaseKey("Levels");
  // Levels are keyed from 1, and three of them leave room for the rise from 1 to 2.
  for (int i = 1; i <= 3; ++i) config->BasicsLevelsDatas()[i] = std::make_shared<Levels::LevelData>();
  Levels::LevelsManager levels;
  levels.Construct(config, database);
  levels.Initialize();
  AnalyticsService analytics;

  StartLevelAnalyticsBehaviour started;
  started.Construct(levels, analytics);
  IncreaseLevelBehaviour increase;
  increase.Construct(levels);
  EXPECT_TRUE(started.Execute({}).Result());
  EXPECT_TRUE(increase.Execute({}).Result());
  EXPECT_TRUE(started.Execute({}).Result());
  EXPECT_EQ(levels.CurrentLevel(), 2);
  // One analytics step reports 1 and then 2, so it reads the level at each Execute instead of
  // keeping the one it saw in Construct.
  EXPECT_EQ(analytics.Notifications(), (std::vector<AnalyticsService::Notification>{{.level = 1}, {.level = 2}}));
}

/// An audio player that counts what it is asked to do.
class CountingPlayer : public Implementations::Audio::AudioPlayer {
 public:
  int plays = 0;
  int stops = 0;
  // The co_return makes the override a coroutine with nothing to await, so the count is already up
  // when the step's Execute returns.
  Engine::Task<> Play() override {
    ++plays;
    co_return;
  }
  Engine::Task<> Stop() override {
    ++stops;
    co_return;
  }
};

TEST_F(StepsTest, PlayAudioStartsThePlayerAndReleaseStopsIt) {
  Engine::SceneManager scenes(loop);
  auto& player = scenes.CreateObject("Music").AddComponent<CountingPlayer>();
  PlayAudioBehaviour play;
  play.SetAudioPlayer(&player);
  EXPECT_TRUE(play.Execute({}).Result());
  EXPECT_EQ(player.plays, 1);
  play.Release();
  EXPECT_EQ(player.stops, 1);
  // The player reference must not be used past the frame that follows; the step has to notice by
  // itself that its player is gone.
  scenes.Destroy(player.GetGameObject());
  loop.RunVirtualFrame();
  EXPECT_TRUE(play.Execute({}).Result());  // a player that is gone is skipped
  play.Release();
}

TEST_F(StepsTest, ResetDpsForgetsThePreviousRun) {
  DpsManager::DpsManager dps;
  // Recorded first, so that the empty data at the end is the step's doing.
  dps.AddDamage("Pistol", 10.0f);
  ResetDpsBehaviour reset;
  reset.Construct(dps);
  EXPECT_TRUE(reset.Execute({}).Result());
  EXPECT_TRUE(dps.DpsDatas().empty());
}

}  // namespace
