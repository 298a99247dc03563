/*
 * Compares and combines the local times it is given, without reading a clock.
 */
#include "DailyTasks/Basics/TasksRenewal.h"

namespace Implementations::DailyTasks {

bool TasksRenewal::IsExpired(Engine::LocalDateTime start, std::chrono::milliseconds resetTimer,
                             Engine::LocalDateTime now) {
  return now - start > resetTimer;
}

Engine::LocalDateTime TasksRenewal::NewListStart(std::optional<Engine::LocalDateTime> previousStart,
                                                 Engine::LocalDateTime now) {
  if (!previousStart || !previousStart->IsSet()) return now;
  // A previous start on Monday at 18:00 and a current time of Wednesday 09:30 give Wednesday
  // 18:00.
  return now.Date() + previousStart->TimeOfDay();
}

}  // namespace Implementations::DailyTasks
