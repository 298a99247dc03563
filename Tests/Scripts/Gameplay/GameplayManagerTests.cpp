/*
 * Drives the gameplay clock and its manager through virtual frames, sixty to the second, and
 * checks how many seconds get counted. A test activates the clock, steps the frame loop and
 * compares the count, with pause, freeze or the time scale switched in between. Activating a
 * stopped clock adds the current frame's time at once, so a count can run a sixtieth ahead of the
 * seconds run; in a fresh loop that first addition comes to nothing. The time scale is set through
 * static calls, not per clock, so the table tests reset before each case sets it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Basics/GameplayTimeTracker.h"

using namespace Implementations::Gameplay;

namespace {

class GameplayClockTest : public testing::Test {
 protected:
  // Resets on both sides of a test, since the time scale is not a member of the fixture and a
  // value left by one test could skew the next count.
  GameplayClockTest() { clock.Reset(); }
  ~GameplayClockTest() override { clock.Reset(); }

  /// Runs whole seconds of the virtual clock.
  void RunSeconds(float seconds) { loop.RunVirtualFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Declared before the clock, so it is destroyed after it.
  Engine::FrameLoop loop;
  GameplayTimeTracker clock;
};

TEST_F(GameplayClockTest, CountsScaledTimeAndStandsStillWhilePausedOrFrozen) {
  struct Case {
    const char* name;
    float timeScale;
    bool pause;
    bool freeze;
    float expected;  // seconds counted over two real seconds
  };
  // The expected value is two seconds times the scale, as in 2 x 1.5 = 3, and zero as soon as
  // either switch is on.
  const Case cases[] = {
      {"time scale 1", 1.0f, false, false, 2.0f}, {"time scale 1.5", 1.5f, false, false, 3.0f},
      {"time scale 0", 0.0f, false, false, 0.0f}, {"frozen", 1.0f, false, true, 0.0f},
      {"paused", 1.5f, true, false, 0.0f},        {"paused and frozen", 1.0f, true, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clock.Reset();
    Engine::Time::SetTimeScale(c.timeScale);
    clock.Activate();
    if (c.pause) clock.Pause();
    if (c.freeze) clock.Freeze();
    const float before = clock.GameplayTime();  // the activating frame's addition
    RunSeconds(2.0f);
    EXPECT_NEAR(clock.GameplayTime() - before, c.expected, 1e-3f);
  }
}

TEST_F(GameplayClockTest, CountsOnlyWhileBothPauseAndFreezeAreLifted) {
  clock.Activate();
  RunSeconds(1.0f);
  clock.Pause();
  clock.Freeze();
  RunSeconds(1.0f);
  clock.Resume();
  RunSeconds(1.0f);
  // Three seconds have run and one counts: the second had both switches on, the third still had
  // the freeze.
  EXPECT_NEAR(clock.GameplayTime(), 1.0f, 1e-3f);
  clock.Unfreeze();
  RunSeconds(1.0f);
  EXPECT_NEAR(clock.GameplayTime(), 2.0f, 1e-3f);
}

TEST_F(GameplayClockTest, ActivateWhileCountingRestartsTheOneLoop) {
  clock.Activate();
  RunSeconds(2.0f);
  clock.Activate();
  // Exactly zero, with no first addition: the running loop is kept and only its count starts over,
  // unlike a restart after Stop.
  EXPECT_EQ(clock.GameplayTime(), 0.0f);
  RunSeconds(1.0f);
  EXPECT_NEAR(clock.GameplayTime(), 1.0f, 1e-3f);  // twice that with a second loop
}

TEST_F(GameplayClockTest, StopAndRestartInOneFrameLeaveOneLoop) {
  clock.Activate();
  RunSeconds(1.0f);
  // No frame runs between the two calls, so the stopped loop has had no turn to end before the new
  // one begins. If both went on counting, the result would be near 2 instead of 1.017.
  clock.Stop();
  clock.Activate();
  RunSeconds(1.0f);
  EXPECT_NEAR(clock.GameplayTime(), 1.0f + 1.0f / 60.0f, 1e-3f);  // this frame's time, added at once
}

TEST_F(GameplayClockTest, StopKeepsTheCountUntilTheNextActivate) {
  clock.Activate();
  RunSeconds(1.0f);
  clock.Stop();
  RunSeconds(1.0f);
  EXPECT_NEAR(clock.GameplayTime(), 1.0f, 1e-3f);
  EXPECT_FALSE(clock.IsTracking());
  clock.Activate();
  EXPECT_NEAR(clock.GameplayTime(), 1.0f / 60.0f, 1e-6f);  // the first addition comes at once
}

TEST_F(GameplayClockTest, PauseSavesTheTimeScaleAndResumeNeverGoesBelowOne) {
  struct Case {
    const char* name;
    float scale;
    int pauses;
    float resumed;
  };
  // Resume sets the larger of the saved scale and 1. With no pause nothing is saved, so the
  // running 1.5 drops to 1. A second pause finds the scale at 0; saving that would turn the
  // expected 1.5 into 1.
  const Case cases[] = {
      {"no pause", 1.5f, 0, 1.0f},
      {"one pause at 1.5", 1.5f, 1, 1.5f},
      {"two pauses keep the first saved value", 1.5f, 2, 1.5f},
      {"a saved 0.5 gives 1", 0.5f, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clock.Reset();
    Engine::Time::SetTimeScale(c.scale);
    for (int i = 0; i < c.pauses; ++i) {
      clock.Pause();
      EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    }
    clock.Resume();
    EXPECT_EQ(Engine::Time::TimeScale(), c.resumed);
  }
}

TEST(GameplayClock, ALoopEndedWithItsFrameLoopDoesNotBlockTheNextRun) {
  GameplayTimeTracker clock;
  clock.Reset();
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Engine::FrameLoop loop;  // destroyed with its waiting tasks
    // No Stop comes before the second Activate. If the clock still took itself for counting, it
    // would only restart a loop that no longer exists, and the count would stay at 0.
    clock.Activate();
    loop.RunVirtualFrames(60);
    EXPECT_NEAR(clock.GameplayTime(), 1.0f, 1e-3f);
  }
  EXPECT_FALSE(clock.IsTracking());
  clock.Reset();
}

// The clock goes with its gameplay manager (a container that ends before the frame loop):
// the counting loop still waiting ends at its next turn and touches nothing of it.
TEST(GameplayClock, AClockDestroyedWhileCountingLeavesTheFrameLoopRunning) {
  // Outlives the clock in the block below, so the clock's waiting task gets its next turn after
  // the clock is gone.
  Engine::FrameLoop loop;
  {
    GameplayTimeTracker clock;
    clock.Activate();
    loop.RunVirtualFrames(10);
    EXPECT_TRUE(clock.IsTracking());
  }
  loop.RunVirtualFrames(10);
  GameplayTimeTracker next;
  next.Activate();
  loop.RunVirtualFrames(60);
  // This frame's time at once, then 60 frames: only the new loop counts.
  EXPECT_NEAR(next.GameplayTime(), 61.0f / 60.0f, 1e-3f);
}

TEST_F(GameplayClockTest, ManagerStartsAndEndsTheRunAndTheClock) {
  // The manager has a clock of its own; the fixture's stays inactive here and lends only its
  // resets.
  GameplayManager manager;
  std::vector<const char*> raised;
  manager.OnGameplayStart.Subscribe(
      [&] { raised.push_back(manager.IsGameplayStateActive() ? "start, active" : "start"); });
  manager.OnGameplayEnd.Subscribe([&] { raised.push_back(manager.IsGameplayStateActive() ? "end, active" : "end"); });

  manager.StartGameplay();
  EXPECT_TRUE(manager.Clock().IsTracking());
  RunSeconds(1.0f);
  manager.PauseGameplay();
  EXPECT_TRUE(manager.IsGameplayPaused());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);  // the logical pause leaves time alone
  RunSeconds(1.0f);
  EXPECT_NEAR(manager.Clock().GameplayTime(), 2.0f, 1e-3f);
  manager.UnpauseGameplay();
  manager.EndGameplay();
  EXPECT_FALSE(manager.Clock().IsTracking());
  EXPECT_FALSE(manager.IsGameplayPaused());
  // The start event comes when the state is already active and the end event when it no longer is,
  // so a handler that asks the manager sees the new state.
  EXPECT_EQ(raised, (std::vector<const char*>{"start, active", "end"}));
}

TEST_F(GameplayClockTest, AutoAimRaisesItsEventOnEverySet) {
  GameplayManager manager;
  std::vector<bool> raised;
  manager.OnAutoAimChanged.Subscribe([&](bool active) { raised.push_back(active); });
  manager.SetAutoAimActive(true);
  manager.SetAutoAimActive(true);
  manager.SetAutoAimActive(false);
  EXPECT_FALSE(manager.IsAutoAimActive());
  // The second true changes nothing and is still raised, so subscribers must cope with repeats.
  EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
}

}  // namespace
