#pragma once

namespace Implementations::DailyTasks {

/// How a task row shows its task.
enum class TaskState { Claimed = 0, Completed = 1, NonCompleted = 2 };
/// How a ladder rung shows itself.
enum class RewardState { Claimed = 0, Completed = 1, NonCompleted = 2 };

}  // namespace Implementations::DailyTasks
