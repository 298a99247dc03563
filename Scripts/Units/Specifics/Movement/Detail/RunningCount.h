#pragma once

namespace Implementations::Units::Detail {

/// Counts a flow as running for the lifetime of the guard, also when it ends by cancellation.
class RunningCount {
 public:
  explicit RunningCount(int& count) : _count(count) { ++_count; }
  ~RunningCount() { --_count; }
  RunningCount(const RunningCount&) = delete;
  RunningCount& operator=(const RunningCount&) = delete;

 private:
  int& _count;
};

}  // namespace Implementations::Units::Detail
