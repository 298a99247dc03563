/*
 * Appends each level start and end to an in-memory list and writes the same facts to the log.
 */
#include "Gameplay/Basics/AnalyticsService.h"

#include "Engine/Core/Log.h"

namespace Implementations::Gameplay {

void AnalyticsService::OnGameStarted(int level) {
  // A start has no result yet, so completed and score carry placeholders; readers must check
  // finished before using them.
  _notifications.push_back({.finished = false, .completed = false, .score = 0.0f, .level = level});
  Engine::Log::Info("Analytics: level {} started", level);
}

void AnalyticsService::OnGameFinished(bool completed, float score, int level) {
  _notifications.push_back({.finished = true, .completed = completed, .score = score, .level = level});
  Engine::Log::Info("Analytics: level {} finished ({}, score {})", level, completed ? "completed" : "not completed",
                    score);
}

}  // namespace Implementations::Gameplay
