#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// Where a task stands. A task ends once: succeeded, cancelled or faulted.
enum class TaskStatus { Pending, Succeeded, Canceled, Faulted };

namespace Detail {

/// The outcome of one task, shared by its coroutine and every `Task` handle.
///
/// While the task waits, the coroutine suspended on it (its continuation) is
/// owned here: if the task's own frame is destroyed before it ends (its frame
/// loop went away), the task is abandoned, ends as cancelled and destroys the
/// continuation, so that no frame is left behind.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  TaskStatus Status() const { return _status; }
  bool IsDone() const { return _status != TaskStatus::Pending; }
  std::exception_ptr Error() const { return _error; }

  /// Rethrows the failure or cancellation; a logic error while the task is pending.
  void RethrowIfFailed() const;
  /// Records that the coroutine returned normally.
  void SetSucceeded() { _status = TaskStatus::Succeeded; }
  /// Records the exception that ended the coroutine as a cancellation or a fault.
  void SetException(std::exception_ptr exception);
  /// Marks the task fire-and-forget: a fault is logged when (or if already) it happens.
  void Forget();
  /// Calls `observer` once when the task ends (at once if it has ended); dropped if it is abandoned.
  void AddObserver(std::function<void()> observer);
  /// Sets the coroutine to resume when the task ends; only one may wait at a time.
  void SetContinuation(std::coroutine_handle<> continuation);

  /// Runs after the task's frame is gone: logs a forgotten fault, notifies, resumes the continuation.
  void Finish();
  /// Ends a task whose frame was destroyed before it finished.
  void Abandon();

 private:
  void LogFault() const;

  TaskStatus _status = TaskStatus::Pending;
  std::exception_ptr _error;
  std::coroutine_handle<> _continuation;
  std::vector<std::function<void()>> _observers;
  bool _forgotten = false;
};

/// The state of a task with a result.
template <class T>
class TaskState : public TaskStateBase {
 public:
  /// Stores the result and marks the task succeeded.
  template <class U>
  void SetValue(U&& value) {
    _value.emplace(std::forward<U>(value));
    SetSucceeded();
  }
  T& Value() { return *_value; }

 private:
  std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {};

}  // namespace Detail
}  // namespace Engine
