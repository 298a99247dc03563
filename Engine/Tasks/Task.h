#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/Detail/TaskState.h"
#include "Engine/Tasks/OperationCanceled.h"

namespace Engine {

template <class T>
class Task;

namespace Detail {

/// Ends a task: the frame destroys itself first, then the outcome is delivered,
/// so a continuation that runs on never finds this frame half alive.
struct TaskFinalAwaiter {
  bool await_ready() noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> self) noexcept {
    std::shared_ptr<TaskStateBase> state = self.promise().SharedState();
    self.destroy();
    state->Finish();
  }
  void await_resume() noexcept {}
};

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  ~TaskPromiseBase() {
    if (!_state->IsDone()) _state->Abandon();
  }

  Task<T> get_return_object() noexcept;
  // Tasks start at once and run until their first wait.
  std::suspend_never initial_suspend() noexcept { return {}; }
  TaskFinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { _state->SetException(std::current_exception()); }

  std::shared_ptr<TaskStateBase> SharedState() const { return _state; }

 protected:
  std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  template <class U>
    requires std::is_convertible_v<U&&, T>
  void return_value(U&& value) {
    this->_state->SetValue(std::forward<U>(value));
  }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  void return_void() { _state->SetSucceeded(); }
};

/// Suspends the awaiting coroutine until the task ends, then hands over its outcome.
/// (A constructor, not an aggregate: g++ 12 destroys brace-initialised awaiters twice.)
template <class T, bool MoveResult>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

  bool await_ready() const noexcept { return _state->IsDone(); }
  void await_suspend(std::coroutine_handle<> awaiting) { _state->SetContinuation(awaiting); }
  decltype(auto) await_resume() {
    _state->RethrowIfFailed();
    if constexpr (std::is_void_v<T>)
      return;
    else if constexpr (MoveResult)
      return T(std::move(_state->Value()));
    else
      return T(_state->Value());
  }

 private:
  std::shared_ptr<TaskState<T>> _state;
};

}  // namespace Detail

/// An asynchronous flow written as a coroutine. It starts at once, runs until
/// its first wait and resumes on the frame loop. Handles are cheap to copy and
/// share the outcome; dropping every handle does not stop the flow.
///
/// A task ends succeeded, cancelled (by `OperationCanceled`, never logged as an
/// error) or faulted. Awaiting it rethrows its failure. `Forget()` marks a task
/// whose failure nobody awaits: a fault is then written to the error log.
/// A coroutine lambda's captures must outlive the task: capture by value into a
/// named closure, or write a function.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::TaskPromise<T>;

  /// An invalid task (no flow); awaiting it is a logic error.
  Task() = default;

  /// False for a default-constructed task.
  bool IsValid() const { return _state != nullptr; }
  /// Where the task stands; an invalid task reads as pending.
  TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Pending; }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  /// The exception that ended the task (a fault or `OperationCanceled`), or null.
  std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

  /// The result of a succeeded task; rethrows a failure; a logic error while pending.
  decltype(auto) Result() const {
    Require().RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(_state->Value());
  }

  /// Fire-and-forget: a fault (now or later) is logged as an error; cancellation is not.
  void Forget() const { Require().Forget(); }

  /// Calls `observer` once when the task ends, at once if it has; dropped if the task is
  /// abandoned. The observer must not throw.
  void OnCompleted(std::function<void()> observer) const { Require().AddObserver(std::move(observer)); }

  /// Awaits the task and copies its result.
  auto operator co_await() const& { return Detail::TaskAwaiter<T, false>(Shared()); }
  /// Awaits the task and moves its result out.
  auto operator co_await() && { return Detail::TaskAwaiter<T, true>(Shared()); }

 private:
  friend class Detail::TaskPromiseBase<T>;
  explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

  Detail::TaskState<T>& Require() const {
    if (!_state) throw std::logic_error("invalid task: it was default-constructed, not returned by a coroutine");
    return *_state;
  }
  std::shared_ptr<Detail::TaskState<T>> Shared() const {
    Require();
    return _state;
  }

  std::shared_ptr<Detail::TaskState<T>> _state;
};

namespace Detail {
template <class T>
Task<T> TaskPromiseBase<T>::get_return_object() noexcept {
  return Task<T>(_state);
}
}  // namespace Detail

}  // namespace Engine
