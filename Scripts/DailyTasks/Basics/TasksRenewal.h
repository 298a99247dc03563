#pragma once

#include <chrono>
#include <optional>

#include "Engine/Time/LocalDateTime.h"

namespace Implementations::DailyTasks {

/// When a task list has lived out its reset period and when a new one starts. Both read
/// local wall-clock times, so a clock change or a daylight-saving shift moves the renewal.
class TasksRenewal {
 public:
  /// True when more than `resetTimer` has passed since `start` (an age equal to the timer
  /// has not expired). A start in the future is not expired.
  static bool IsExpired(Engine::LocalDateTime start, std::chrono::milliseconds resetTimer, Engine::LocalDateTime now);
  /// The start of a new list: today's date with the time of day of the previous list's
  /// start when there was one (so a daily list renews at the time of day of its first
  /// start, and may start later today), else `now`.
  static Engine::LocalDateTime NewListStart(std::optional<Engine::LocalDateTime> previousStart,
                                            Engine::LocalDateTime now);
};

}  // namespace Implementations::DailyTasks
