#include "Engine/Tasks/Detail/ScheduledWait.h"

#include <utility>

#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace Engine::Detail {

ScheduledWait::ScheduledWait(FramePhase phase, CancellationToken token) : _phase(phase), _token(std::move(token)) {}

ScheduledWait::~ScheduledWait() {
  if (_registration) _token.Unregister(_registration);
}

bool ScheduledWait::await_ready() {
  const bool over = IsOverAtStart();  // may itself cancel the token
  _cancelled = _token.IsCancellationRequested();
  return _cancelled || over;
}

bool ScheduledWait::await_suspend(std::coroutine_handle<> waiter) {
  TaskScheduler& scheduler = TaskScheduler::Current();  // throws before anything is registered
  // Checked again so that the registration below can never call back at once.
  _cancelled = _token.IsCancellationRequested();
  if (_cancelled) return false;
  _waiter = waiter;
  OnStart();
  scheduler.Add(_phase, *this);
  _registration = _token.Register([this] { OnCancelled(); });
  return true;
}

void ScheduledWait::await_resume() {
  if (_registration) _token.Unregister(std::exchange(_registration, {}));
  if (_failure) std::rethrow_exception(_failure);
  if (_cancelled) throw OperationCanceled();
}

bool ScheduledWait::IsReady() {
  const bool over = IsOver();  // may itself cancel the token
  return over || _cancelled;
}

void ScheduledWait::Resume(std::exception_ptr failure) {
  _failure = failure;
  _waiter.resume();
}

void ScheduledWait::DestroyWaiter() {
  // The frame holds this node: nothing of `this` may be touched after the call.
  std::coroutine_handle<> waiter = std::exchange(_waiter, {});
  waiter.destroy();
}

void ScheduledWait::OnCancelled() {
  _cancelled = true;
  // Out of every list means the scheduler is polling this very wait: it sees the flag.
  if (!IsLinked()) return;
  Unlink();
  _waiter.resume();
}

}  // namespace Engine::Detail
