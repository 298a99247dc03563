#include "Engine/Tasks/Detail/ScheduledWait.h"

#include <utility>

#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time/Time.h"

namespace Engine::Detail {
namespace {
// Scaled and unscaled times are sums of float frame deltas: a wait of exactly
// N frames must not miss its frame by a rounding step.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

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

FrameWait::FrameWait(FramePhase phase, CancellationToken token)
    : ScheduledWait(phase, std::move(token)), _fixedStep(phase == FramePhase::FixedStep) {}

void FrameWait::OnStart() {
  // Between frames the frame count already names the next frame to run.
  const FrameLoop* loop = FrameLoop::Current();
  _resumeFrame = Time::FrameCount() + (loop != nullptr && loop->IsRunningFrame() ? 1 : 0);
  _startFixedTime = Time::FixedTime();
}

bool FrameWait::IsOver() {
  // Fixed steps count by their own clock: several may run in one frame, or none.
  if (_fixedStep) return Time::FixedTime() > _startFixedTime;
  return Time::FrameCount() >= _resumeFrame;
}

DelayWait::DelayWait(double delaySeconds, CancellationToken token, bool unscaled)
    : ScheduledWait(FramePhase::Update, std::move(token)), _delaySeconds(delaySeconds), _unscaled(unscaled) {}

double DelayWait::Now() const { return _unscaled ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart(); }

bool DelayWait::IsOverAtStart() { return !(_delaySeconds > 0.0); }

void DelayWait::OnStart() { _endTime = Now() + _delaySeconds; }

bool DelayWait::IsOver() { return Now() + kTimeTolerance >= _endTime; }

ConditionWait::ConditionWait(std::function<bool()> predicate, CancellationToken token)
    : ScheduledWait(FramePhase::Update, std::move(token)), _predicate(std::move(predicate)) {}

bool ConditionWait::IsOverAtStart() { return _predicate(); }

bool ConditionWait::IsOver() { return _predicate(); }

}  // namespace Engine::Detail
