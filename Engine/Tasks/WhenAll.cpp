/*
 * Awaits the tasks one after another; they have already started, so this lasts about as long as
 * the slowest, and failures are held until all have ended.
 */
#include "Engine/Tasks/WhenAll.h"

#include "Engine/Tasks/OperationCanceled.h"

namespace Engine {

namespace Detail {

void FailureCollector::Record() {
  try {
    // Outside a catch block this throw would terminate the program.
    throw;
  } catch (const OperationCanceled&) {
    if (!_cancellation) _cancellation = std::current_exception();
  } catch (...) {
    if (!_fault) _fault = std::current_exception();
  }
}

void FailureCollector::RethrowFirst() const {
  if (_fault) std::rethrow_exception(_fault);
  if (_cancellation) std::rethrow_exception(_cancellation);
}

}  // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
  Detail::FailureCollector failures;
  for (Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      failures.Record();
    }
  }
  failures.RethrowFirst();
}

}  // namespace Engine
