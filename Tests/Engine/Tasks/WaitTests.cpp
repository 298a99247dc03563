// Frame waits on the virtual clock: delays, phases and wait-until.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

using namespace Engine;

namespace {

Task<> DelayAndRecord(double seconds, bool unscaled, std::optional<std::uint64_t>& endFrame) {
  co_await Delay(seconds, CancellationToken::None(), unscaled);
  endFrame = Time::FrameCount();
}

Task<> WaitPhaseAndRecord(FramePhase phase, std::string name, std::vector<std::string>& log) {
  co_await NextFrame(phase, CancellationToken::None());
  log.push_back(name);
}

Task<> CountPhases(FramePhase phase, int& count) {
  for (;;) {
    co_await NextFrame(phase, CancellationToken::None());
    ++count;
  }
}

// Frames run until `task` ends, starting with the next frame; -1 if it does not within `limit`.
int FramesUntilDone(FrameLoop& loop, const Task<>& task, int limit) {
  for (int frames = 1; frames <= limit; ++frames) {
    loop.RunVirtualFrame();
    if (task.IsCompleted()) return frames;
  }
  return -1;
}

}  // namespace

TEST(FrameWaits, ScaledDelayStandsStillAtTimeScaleZeroAndEndsOnTheSixtiethFrameAtScaleOne) {
  FrameLoop loop;
  std::optional<std::uint64_t> endFrame;
  Time::SetTimeScale(0.0f);
  Task<> task = DelayAndRecord(1.0, false, endFrame);
  loop.RunVirtualFrames(300);
  EXPECT_FALSE(task.IsCompleted());

  Time::SetTimeScale(1.0f);
  EXPECT_EQ(FramesUntilDone(loop, task, 200), 60);
  EXPECT_TRUE(task.IsSucceeded());
  EXPECT_EQ(endFrame, 300u + 59u);  // resumed inside that frame, not after it
}

TEST(FrameWaits, DelayLengthInFramesFollowsItsClock) {
  struct Case {
    double seconds;
    bool unscaled;
    float timeScale;
    int frames;
  };
  const Case cases[] = {
      {1.0, true, 0.0f, 60},   // unscaled time runs while the game is paused
      {1.0, true, 2.0f, 60},   // and ignores the scale
      {1.0, false, 2.0f, 30},  // scaled time runs twice as fast
      {0.5, false, 1.0f, 30},  // half a second at scale 1
      {0.0, false, 0.0f, 0},   // nothing to wait for: ends without suspending
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s, unscaled " << c.unscaled << ", scale " << c.timeScale);
    FrameLoop loop;
    Time::SetTimeScale(c.timeScale);
    std::optional<std::uint64_t> endFrame;
    Task<> task = DelayAndRecord(c.seconds, c.unscaled, endFrame);
    if (c.frames == 0)
      EXPECT_TRUE(task.IsSucceeded());
    else
      EXPECT_EQ(FramesUntilDone(loop, task, 200), c.frames);
  }
}

TEST(FrameWaits, TasksResumeInTheFramesPhaseOrderAfterThePhasesComponents) {
  FrameLoop loop;
  std::vector<std::string> log;
  auto component = [&](FramePhase phase, std::string name) {
    loop.AddHandler(phase, PhaseOrder::Components, [&log, name] { log.push_back(name); });
  };
  loop.RunVirtualFrame();  // the next frame crosses 0.02 s and runs one fixed step
  component(FramePhase::FixedStep, "fixed components");
  component(FramePhase::Update, "update components");
  component(FramePhase::LateUpdate, "late components");
  // Started in reverse order: the phase decides, not the order of the waits.
  Task<> tasks[] = {
      WaitPhaseAndRecord(FramePhase::PostLateUpdate, "post-late task", log),
      WaitPhaseAndRecord(FramePhase::Update, "update task", log),
      WaitPhaseAndRecord(FramePhase::FixedStep, "fixed task", log),
      WaitPhaseAndRecord(FramePhase::Initialization, "initialization task", log),
  };
  loop.RunVirtualFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"initialization task", "fixed components", "fixed task", "update components",
                                           "update task", "late components", "post-late task"}));
  for (const Task<>& task : tasks) EXPECT_TRUE(task.IsSucceeded());
}

TEST(FrameWaits, NextFrameNeverResumesInTheFrameItWasAwaitedIn) {
  FrameLoop loop;
  std::vector<std::uint64_t> resumedAt;
  auto twice = [&resumedAt]() -> Task<> {
    for (int i = 0; i < 2; ++i) {
      co_await NextFrame(FramePhase::Update, CancellationToken::None());
      resumedAt.push_back(Time::FrameCount());
    }
  };
  std::optional<Task<>> startedByComponent;
  // A component's update runs before the update's task pass of the same frame.
  PhaseHandlerId starter = loop.AddHandler(FramePhase::Update, PhaseOrder::Components, [&] {
    if (Time::FrameCount() == 3 && !startedByComponent) startedByComponent = twice();
  });
  loop.RunVirtualFrames(6);
  loop.RemoveHandler(starter);
  // Awaited again while its own pass ran: the next frame, not the same pass.
  EXPECT_EQ(resumedAt, (std::vector<std::uint64_t>{4, 5}));
}

TEST(FrameWaits, FixedStepWaitsCountStepsNotFrames) {
  FrameLoop loop;
  int steps = 0;
  Task<> counter = CountPhases(FramePhase::FixedStep, steps);
  loop.RunFrame(0.045f);  // two fixed steps in one frame
  EXPECT_EQ(steps, 2);
  Time::SetTimeScale(0.0f);  // no fixed steps while paused
  loop.RunVirtualFrames(10);
  EXPECT_EQ(steps, 2);
}

TEST(FrameWaits, WaitUntilChecksAtOnceThenPollsAtUpdate) {
  FrameLoop loop;
  bool open = true;
  auto waitOpen = [&open]() -> Task<std::uint64_t> {
    co_await WaitUntil([&open] { return open; }, CancellationToken::None());
    co_return Time::FrameCount();
  };
  Task<std::uint64_t> already = waitOpen();
  EXPECT_TRUE(already.IsSucceeded());  // no frame needed

  open = false;
  Task<std::uint64_t> later = waitOpen();
  loop.AddHandler(FramePhase::Update, PhaseOrder::Components, [&] {
    if (Time::FrameCount() == 4) open = true;
  });
  loop.RunVirtualFrames(4);
  EXPECT_FALSE(later.IsCompleted());
  loop.RunVirtualFrame();
  ASSERT_TRUE(later.IsSucceeded());
  EXPECT_EQ(later.Result(), 4u);  // seen by that frame's task pass
}

TEST(FrameWaits, APredicateThatThrowsFailsTheWaitingTask) {
  FrameLoop loop;
  int polls = 0;
  auto body = [&polls]() -> Task<> {
    co_await WaitUntil(
        [&polls] {
          if (++polls == 3) throw std::runtime_error("sensor broke");
          return false;
        },
        CancellationToken::None());
  };
  Task<> task = body();
  loop.RunVirtualFrames(5);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);
  EXPECT_EQ(polls, 3);
}

TEST(FrameWaits, AwaitingAFrameWaitWithoutAFrameLoopFailsTheTask) {
  auto body = []() -> Task<> { co_await NextFrame(FramePhase::Update, CancellationToken::None()); };
  Task<> task = body();
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::logic_error);
}
