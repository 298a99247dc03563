#pragma once

#include <coroutine>
#include <exception>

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

}  // namespace Engine::Detail
