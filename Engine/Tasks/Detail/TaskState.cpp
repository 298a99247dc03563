/*
 * Holds the part of a task's outcome that does not depend on its result type, and delivers it.
 * Status and error are set first; Finish then runs the observers and resumes the continuation,
 * while Abandon drops the observers and destroys the continuation. Forget only decides whether a
 * fault is logged.
 */
#include "Engine/Tasks/Detail/TaskState.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/OperationCanceled.h"

namespace Engine::Detail {

void TaskStateBase::RethrowIfFailed() const {
  if (_status == TaskStatus::Pending) throw std::logic_error("the task has not ended yet: await it instead");
  if (_error) std::rethrow_exception(_error);
}

void TaskStateBase::SetException(std::exception_ptr exception) {
  _error = exception;
  // Rethrowing is how the type behind the pointer is read, so it must not be null; types derived
  // from OperationCanceled count as cancelled too.
  try {
    std::rethrow_exception(exception);
  } catch (const OperationCanceled&) {
    _status = TaskStatus::Canceled;
  } catch (...) {
    _status = TaskStatus::Faulted;
  }
}

void TaskStateBase::Forget() {
  if (_status == TaskStatus::Pending)
    _forgotten = true;
  else if (_status == TaskStatus::Faulted)
    LogFault();
}

void TaskStateBase::AddObserver(std::function<void()> observer) {
  if (IsDone()) {
    observer();
    return;
  }
  _observers.push_back(std::move(observer));
}

void TaskStateBase::SetContinuation(std::coroutine_handle<> continuation) {
  assert(!_continuation && "a task can be awaited by one coroutine at a time");
  _continuation = continuation;
}

void TaskStateBase::Finish() {
  // The status must be final by now; a task that had already faulted when forgotten was logged in
  // Forget.
  if (_forgotten && _status == TaskStatus::Faulted) LogFault();
  // Both lists are taken out first: what they run may await this task again.
  std::vector<std::function<void()>> observers = std::exchange(_observers, {});
  std::coroutine_handle<> continuation = std::exchange(_continuation, {});
  // Observers run in the order they were added, before the awaiting coroutine goes on.
  for (auto& observer : observers) observer();
  if (continuation) continuation.resume();
}

void TaskStateBase::Abandon() {
  _status = TaskStatus::Canceled;
  _error = std::make_exception_ptr(OperationCanceled("the task was abandoned: its frame loop ended"));
  std::vector<std::function<void()>> observers = std::exchange(_observers, {});
  std::coroutine_handle<> continuation = std::exchange(_continuation, {});
  // Frees what the observers captured, which may destroy a WhenAny race and its waiting frame.
  observers.clear();
  // The awaiting coroutine can never resume now: its frame goes too.
  if (continuation) continuation.destroy();
}

void TaskStateBase::LogFault() const {
  std::string what = "unknown error";
  try {
    std::rethrow_exception(_error);
  } catch (const std::exception& exception) {
    what = exception.what();
  } catch (...) {
  }
  Log::Error("A fire-and-forget task failed: {}", what);
}

}  // namespace Engine::Detail
