#pragma once

#include <exception>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Engine {

namespace Detail {
/// Remembers the first fault and the first cancellation among awaited tasks.
class FailureCollector {
 public:
  /// Records the exception being handled (call from a catch block).
  void Record();
  /// Rethrows the first fault, else the first cancellation, else does nothing.
  void RethrowFirst() const;

 private:
  std::exception_ptr _fault;
  std::exception_ptr _cancellation;
};

/// Awaits `task`, handing its failure to `failures` instead of throwing.
template <class T>
Task<> AwaitInto(Task<T> task, FailureCollector& failures) {
  try {
    co_await task;
  } catch (...) {
    failures.Record();
  }
}
}  // namespace Detail

/// Ends when every task has ended. Fails with the first fault in list order if
/// any task faulted, else is cancelled if any was, else succeeds.
Task<> WhenAll(std::vector<Task<>> tasks);

/// As `WhenAll` of tasks without results; the results come in list order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  Detail::FailureCollector failures;
  for (Task<T>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      failures.Record();
    }
  }
  failures.RethrowFirst();
  std::vector<T> results;
  results.reserve(tasks.size());
  for (Task<T>& task : tasks) results.push_back(task.Result());
  co_return results;
}

/// Ends when every given task has ended; read their results from the tasks themselves.
template <class... Ts>
  requires(sizeof...(Ts) > 1)
Task<> WhenAll(Task<Ts>... tasks) {
  Detail::FailureCollector failures;
  (co_await Detail::AwaitInto(tasks, failures), ...);
  failures.RethrowFirst();
}

}  // namespace Engine
