#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "Engine/Tasks/Detail/WaitList.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

/// Resumes waiting coroutines on the frame loop. At every phase it runs once
/// (at `PhaseOrder::Tasks`) and resumes, in the order they began to wait, the
/// waits of that phase that are over. A wait that starts while the pass runs is
/// looked at from the next run of that phase. The frame loop owns its scheduler
/// (made on first use, as the loop's task pass); destroying the loop destroys the
/// frames of every coroutine still waiting. Main thread only, like the loop itself.
class TaskScheduler final : public IPhasePass {
 public:
  TaskScheduler() = default;
  ~TaskScheduler() override;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  /// The scheduler of the running frame loop, made on first use; a logic error when no loop exists.
  static TaskScheduler& Current();

  /// Adds a wait to the phase's list; it is polled from the phase's next pass.
  void Add(FramePhase phase, Detail::WaitNode& node);
  /// Number of waits in every list.
  std::size_t WaitingCount() const;

 private:
  static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

  void RunPass(FramePhase phase) override;

  std::array<Detail::WaitList, kPhaseCount> _waiting;
  int _passDepth = 0;  // passes running now; the scheduler must not die inside one
};

}  // namespace Engine
