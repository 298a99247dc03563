/*
 * Copies, searches and serializes a task list. Copy separates the progress of a live list from its
 * template, and Serialize checks what it has read, so that the lookups and managers can use tasks
 * and rungs without testing each for null.
 */
#include "DailyTasks/Basics/TasksConfig.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/DurationText.h"

namespace Implementations::DailyTasks {

std::shared_ptr<TasksConfig> TasksConfig::Copy() const {
  auto copy = std::make_shared<TasksConfig>();
  copy->_startDateTime = _startDateTime;
  // Claim and completion flags live in the rung, so each copy needs rungs of its own; the reward
  // object is shared between them.
  for (const auto& [threshold, rung] : _dailyTasksRewards)
    copy->_dailyTasksRewards[threshold] =
        rung ? std::make_shared<TaskReward>(rung->Reward(), rung->IsClaimed(), rung->IsCompleted()) : nullptr;
  copy->_resetTimer = _resetTimer;
  copy->_expId = _expId;
  for (const auto& task : _tasks) copy->_tasks.push_back(task->Copy());
  copy->_isRepeatable = _isRepeatable;
  return copy;
}

std::shared_ptr<Task> TasksConfig::FindTask(const std::string& id) const {
  for (const auto& task : _tasks)
    if (task->Id() == id) return task;
  return nullptr;
}

void TasksConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_expId", _expId);
  archive.Field("_tasks", _tasks);
  archive.Field("_dailyTasksRewards", _dailyTasksRewards);
  archive.Field("_isRepeatable", _isRepeatable);
  // The timer travels as text: a write stores this value, a read replaces it and parses it below.
  // A timer of 24 hours becomes "1.00:00:00".
  std::string resetTimer = Engine::FormatDurationText(_resetTimer);
  archive.Field("_resetTimer", resetTimer);
  if (!archive.IsReading()) return;
  const auto timer = Engine::ParseDurationText(resetTimer);
  if (!timer || timer->count() <= 0) archive.Fail("expected \"_resetTimer\" to be a positive duration like 1.00:00:00");
  _resetTimer = *timer;
  // Saved progress is matched to tasks by id, so a repeated id would make FindTask return just the
  // first.
  std::set<std::string> ids;
  for (const auto& task : _tasks) {
    if (!task) archive.Fail("expected every entry of \"_tasks\" to be a Task, found null");
    if (!ids.insert(task->Id()).second) archive.Fail("expected task ids to differ, found \"" + task->Id() + "\" twice");
  }
  if (_dailyTasksRewards.empty()) archive.Fail("expected \"_dailyTasksRewards\" to hold at least one rung");
  for (const auto& [threshold, rung] : _dailyTasksRewards)
    if (!rung || !rung->Reward()) archive.Fail("expected rung " + std::to_string(threshold) + " to hold an item reward");
}

}  // namespace Implementations::DailyTasks
