#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Detail/WaitList.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine::Detail {

/// The common part of the frame waits: an awaiter that parks its coroutine in
/// the scheduler's list of one phase until the wait is over or its token is
/// cancelled. Cancellation resumes the coroutine at once, inside `Cancel()`,
/// with `OperationCanceled` thrown at the wait; a token cancelled before the
/// wait ends it without suspending.
class ScheduledWait : public WaitNode {
 public:
  ScheduledWait(FramePhase phase, CancellationToken token);
  ~ScheduledWait() override;

  bool await_ready();
  bool await_suspend(std::coroutine_handle<> waiter);
  void await_resume();

  bool IsReady() final;
  void Resume(std::exception_ptr failure) override;
  void DestroyWaiter() override;

 protected:
  /// True when the wait is over; polled at the wait's phase. May throw.
  virtual bool IsOver() = 0;
  /// True when the wait is over before it starts (then the coroutine does not suspend).
  virtual bool IsOverAtStart() { return false; }
  /// Called just before the coroutine suspends, to note where the wait starts.
  virtual void OnStart() {}

 private:
  void OnCancelled();

  FramePhase _phase;
  CancellationToken _token;
  SubscriptionToken _registration;
  std::coroutine_handle<> _waiter;
  std::exception_ptr _failure;
  bool _cancelled = false;
};

/// Waits for the given phase of a later frame (for the fixed step: a later step).
class FrameWait : public ScheduledWait {
 public:
  FrameWait(FramePhase phase, CancellationToken token);

 protected:
  bool IsOver() override;
  void OnStart() override;

 private:
  bool _fixedStep;
  std::uint64_t _resumeFrame = 0;
  double _startFixedTime = 0.0;
};

/// Waits until scaled or unscaled time has advanced by the delay; polled at update.
class DelayWait : public ScheduledWait {
 public:
  DelayWait(double delaySeconds, CancellationToken token, bool unscaled);

 protected:
  bool IsOver() override;
  bool IsOverAtStart() override;
  void OnStart() override;

 private:
  double Now() const;

  double _delaySeconds;
  bool _unscaled;
  double _endTime = 0.0;
};

/// Waits until a predicate holds; checked at the start, then polled at update.
class ConditionWait : public ScheduledWait {
 public:
  ConditionWait(std::function<bool()> predicate, CancellationToken token);

 protected:
  bool IsOver() override;
  bool IsOverAtStart() override;

 private:
  std::function<bool()> _predicate;
};

}  // namespace Engine::Detail
