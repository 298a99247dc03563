// Task outcomes: results through awaits, cancellation, fire-and-forget and teardown.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WhenAny.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

using namespace Engine;

namespace {

// Counts how many of its kind are alive, to show that frames were destroyed.
struct Guard {
  // Holds the counter by reference, so the counter must outlive every coroutine frame that
  // contains a guard.
  explicit Guard(int& alive) : alive(alive) { ++alive; }
  ~Guard() { --alive; }
  int& alive;
};

// A task runs inside the call up to its first wait, so zero frames gives a task that has already
// succeeded. Each further wait begins when the previous one resumes, which makes the count equal
// the number of frames.
Task<int> ValueAfterFrames(int frames, int value, CancellationToken token = {}) {
  for (int i = 0; i < frames; ++i) co_await NextFrame(FramePhase::Update, token);
  co_return value;
}

// The message is a by-value copy in the coroutine frame, since it is used only after the waits.
// With zero frames the task is already faulted when the call returns.
Task<> FailAfterFrames(int frames, std::string message) {
  for (int i = 0; i < frames; ++i) co_await NextFrame(FramePhase::Update, CancellationToken::None());
  throw std::runtime_error(message);
}

// The guard spans the wait, so `alive` drops only when the coroutine frame is unwound or
// destroyed. `ranOn` becomes true only if the delay runs out, and ten seconds is far longer than
// these tests run.
Task<> WaitGuarded(int& alive, CancellationToken token, bool& ranOn) {
  Guard guard(alive);
  co_await Delay(10.0, token);
  ranOn = true;
}

Task<int> AddOne(Task<int> inner) { co_return co_await inner + 1; }

}  // namespace

TEST(Tasks, AwaitingDeliversResultsOfPendingAndFinishedTasks) {
  FrameLoop loop;
  Task<int> finished = ValueAfterFrames(0, 41);
  ASSERT_TRUE(finished.IsSucceeded());
  Task<int> fromFinished = AddOne(finished);
  EXPECT_EQ(fromFinished.Result(), 42);  // no suspension needed

  // The inner task needs three frames: after two the outer one is still open, and the third yields
  // 9 + 1 = 10.
  Task<int> fromPending = AddOne(ValueAfterFrames(3, 9));
  loop.RunVirtualFrames(2);
  EXPECT_FALSE(fromPending.IsCompleted());
  loop.RunVirtualFrame();
  EXPECT_EQ(fromPending.Result(), 10);  // resumed in the same pass as the task it awaited

  // The result is move-only, so this compiles only if co_await can move it out of a temporary
  // task.
  auto moveOut = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(7); };
  auto takeIt = [&moveOut]() -> Task<int> {
    std::unique_ptr<int> owned = co_await moveOut();
    co_return *owned;
  };
  EXPECT_EQ(takeIt().Result(), 7);
}

TEST(Tasks, AFaultReachesTheAwaitingTask) {
  FrameLoop loop;
  auto parent = [](Task<> child) -> Task<std::string> {
    try {
      co_await child;
    } catch (const std::runtime_error& error) {
      co_return std::string(error.what());
    }
    co_return std::string("no fault");
  };
  // The fault is rethrown at the parent's co_await and caught there, so the parent itself
  // succeeds, with the message as its result.
  Task<std::string> task = parent(FailAfterFrames(2, "jammed"));
  loop.RunVirtualFrames(2);
  EXPECT_EQ(task.Result(), "jammed");
}

TEST(Tasks, CancellationEndsTheWaitAtOnceAndQuietly) {
  FrameLoop loop;
  LogCapture log;
  CancellationSource source;
  int alive = 0;
  bool ranOn = false;
  Task<> waiting = WaitGuarded(alive, source.Token(), ranOn);
  auto parent = [](Task<> child) -> Task<> { co_await child; };
  // Awaits the same task that `waiting` refers to, so one cancellation has to end both.
  Task<> awaiting = parent(waiting);
  // Forgotten tasks log their faults, so the error count below would rise if a cancellation were
  // treated as one.
  waiting.Forget();
  awaiting.Forget();
  loop.RunVirtualFrame();
  ASSERT_EQ(alive, 1);

  source.Cancel();  // no frame needed: the wait ends inside Cancel()
  EXPECT_TRUE(waiting.IsCanceled());
  EXPECT_TRUE(awaiting.IsCanceled());  // the cancellation travels up as a cancellation
  EXPECT_FALSE(ranOn);
  // The guard is gone, so the cancelled coroutine has released its locals and not merely changed
  // its status.
  EXPECT_EQ(alive, 0);
  EXPECT_THROW(awaiting.Result(), OperationCanceled);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);

  // A token cancelled before the wait ends it without suspending.
  Task<> late = WaitGuarded(alive, source.Token(), ranOn);
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_FALSE(ranOn);
}

TEST(Tasks, CancellingAWaitFromInsideTheResumePassDropsIt) {
  FrameLoop loop;
  CancellationSource second;
  std::vector<std::string> resumed;
  auto first = [&]() -> Task<> {
    co_await NextFrame(FramePhase::Update, CancellationToken::None());
    resumed.push_back("first");
    second.Cancel();  // the other wait is in the same pass, not yet resumed
  };
  auto other = [&]() -> Task<> {
    co_await NextFrame(FramePhase::Update, second.Token());
    resumed.push_back("second");
  };
  CancellationSource fromPredicate;
  auto selfCancelling = [&]() -> Task<> {
    co_await WaitUntil(
        [&] {
          fromPredicate.Cancel();
          // Returns false after cancelling, so the wait can end only through its token.
          return false;
        },
        fromPredicate.Token());
  };
  // The starting order matters: `first` resumes first in the Update pass and cancels the token
  // while `other` is still due in that pass.
  Task<> a = first(), b = other();
  Task<> c = selfCancelling();
  EXPECT_TRUE(c.IsCanceled()) << "cancelled by its own first check";
  // More frames than the waits need, so a dropped wait that was still queued would have time to
  // resume and show up in the list.
  loop.RunVirtualFrames(3);
  EXPECT_EQ(resumed, std::vector<std::string>{"first"});
  EXPECT_TRUE(b.IsCanceled());
  EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
}

TEST(Tasks, ForgottenTasksLogFaultsButNotSuccessOrCancellation) {
  FrameLoop loop;
  LogCapture log;
  auto failAtOnce = []() -> Task<> {
    throw std::runtime_error("failed before its first wait");
    co_return;  // makes it a coroutine
  };
  failAtOnce().Forget();
  FailAfterFrames(2, "failed after two frames").Forget();
  ValueAfterFrames(1, 5).Forget();
  CancellationSource source;
  // Would need five frames; it is cancelled after three, while still waiting.
  ValueAfterFrames(5, 5, source.Token()).Forget();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "failed before its first wait"));
  // No frame has run yet, so only the task that failed inside its own call has been logged.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  loop.RunVirtualFrames(3);
  source.Cancel();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "failed after two frames"));
  // Only the two-frame failure was added. The success after one frame and the cancellation left no
  // error.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);

  // A fault that is awaited belongs to the awaiting code: nothing is logged for it.
  Task<> observed = FailAfterFrames(0, "observed");
  EXPECT_THROW(observed.Result(), std::runtime_error);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(Tasks, WhenAnyEndsWithTheFirstAndLeavesTheOthersRunning) {
  FrameLoop loop;
  Task<int> slow = ValueAfterFrames(5, 1);
  Task<int> fast = ValueAfterFrames(2, 2);
  Task<std::size_t> any = WhenAny(std::vector<Task<int>>{slow, fast});
  loop.RunVirtualFrame();
  EXPECT_FALSE(any.IsCompleted());
  loop.RunVirtualFrame();
  ASSERT_TRUE(any.IsSucceeded());
  // The result is the index of the winner and not its value: `fast` stands at position 1.
  EXPECT_EQ(any.Result(), 1u);
  EXPECT_FALSE(slow.IsCompleted());
  // With the two frames already run this makes five, just what `slow` needs. Losing the race did
  // not cancel it.
  loop.RunVirtualFrames(3);
  EXPECT_EQ(slow.Result(), 1);

  // A task that has already ended wins at once; a failing winner fails the race.
  EXPECT_EQ(WhenAny(std::vector<Task<int>>{slow, ValueAfterFrames(3, 0)}).Result(), 0u);
  Task<std::size_t> failed = WhenAny(std::vector<Task<>>{FailAfterFrames(1, "first"), FailAfterFrames(4, "late")});
  loop.RunVirtualFrame();
  EXPECT_TRUE(failed.IsFaulted());
}

TEST(Tasks, WhenAllWaitsForEveryTaskAndPrefersAFaultOverACancellation) {
  FrameLoop loop;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{ValueAfterFrames(3, 1), ValueAfterFrames(1, 2)});
  loop.RunVirtualFrames(2);
  EXPECT_FALSE(all.IsCompleted());
  loop.RunVirtualFrame();
  // Results keep the order of the arguments: the second task ended two frames before the first,
  // yet its value stays second.
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

  CancellationSource source;
  Task<int> cancelled = ValueAfterFrames(1, 0, source.Token());
  Task<> fault = FailAfterFrames(3, "broken");
  Task<> both = WhenAll(cancelled, fault);
  // The cancellation comes first and the fault three frames later, so the runtime_error expected
  // below shows that the kind of ending decides, not which came first.
  source.Cancel();
  EXPECT_FALSE(both.IsCompleted()) << "still waits for the fault";
  loop.RunVirtualFrames(3);
  EXPECT_TRUE(both.IsFaulted());
  EXPECT_THROW(both.Result(), std::runtime_error);
}

TEST(Tasks, DestroyingTheFrameLoopDestroysEveryWaitingFrame) {
  int alive = 0;
  bool ranOn = false;
  CancellationSource source;
  // Declared outside the block so that their status can still be read once the loop is gone.
  Task<> waiting, awaiting;
  Task<std::size_t> any;
  Task<> all;
  {
    FrameLoop loop;
    waiting = WaitGuarded(alive, source.Token(), ranOn);
    auto parent = [&alive](Task<> child) -> Task<> {
      Guard guard(alive);
      co_await child;
    };
    awaiting = parent(waiting);
    any = WhenAny(std::vector<Task<int>>{ValueAfterFrames(10, 1), ValueAfterFrames(20, 2)});
    all = WhenAll(std::vector<Task<>>{WaitGuarded(alive, {}, ranOn), WaitGuarded(alive, {}, ranOn)});
    loop.RunVirtualFrame();
    // One guard in `waiting`, one in its parent and two in the waits under WhenAll. The tasks
    // under WhenAny hold none.
    EXPECT_EQ(alive, 4);
    EXPECT_GT(TaskScheduler::Current().WaitingCount(), 0u);
  }
  EXPECT_EQ(alive, 0);
  for (TaskStatus status : {waiting.Status(), awaiting.Status(), any.Status(), all.Status()})
    EXPECT_EQ(status, TaskStatus::Canceled);
  source.Cancel();  // the destroyed wait left no registration behind
  EXPECT_FALSE(ranOn);
}

TEST(Tasks, ScopedCancellationEndsTheWaitsOfItsSpan) {
  FrameLoop loop;
  int alive = 0;
  bool ranOn = false;
  ScopedCancellation scope;  // ends the last wait when it goes, so it goes first
  // Before Begin the scope's token counts as cancelled, so the delay ends without suspending.
  Task<> beforeEnable = WaitGuarded(alive, scope.Token(), ranOn);
  EXPECT_TRUE(beforeEnable.IsCanceled()) << "a disabled component's flow ends at its first wait";

  scope.Begin();
  Task<> whileEnabled = WaitGuarded(alive, scope.Token(), ranOn);
  loop.RunVirtualFrame();
  EXPECT_FALSE(whileEnabled.IsCompleted());
  // Ends the wait inside the call; no frame has to run.
  scope.End();
  EXPECT_TRUE(whileEnabled.IsCanceled());

  scope.Begin();  // enabled again: a fresh token
  EXPECT_FALSE(scope.Token().IsCancellationRequested());
  Task<> afterReenable = WaitGuarded(alive, scope.Token(), ranOn);
  loop.RunVirtualFrame();
  EXPECT_FALSE(afterReenable.IsCompleted());
  // Only the last wait is alive, so the two cancelled ones have released their guards.
  EXPECT_EQ(alive, 1);
}
