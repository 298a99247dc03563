#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DailyTasks/Basics/Task.h"
#include "DailyTasks/Basics/TaskReward.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Time/LocalDateTime.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::DailyTasks {

/// A task list: its tasks in display order, the experience item whose balance climbs the
/// ladder of further rewards, and how long a list lives before it renews (daily list) or
/// that it never renews (main list). The authored asset is the template; the live list
/// is a copy with its start date set.
class TasksConfig : public Engine::Registered<TasksConfig, Engine::ISerializable, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TasksConfig, Game";
  using Ladder = std::map<int, std::shared_ptr<TaskReward>>;

  /// A copy: the start, a new rung per ladder entry (same reward, same flags), the reset
  /// timer, the experience id, copies of the tasks in order and the repeatable flag.
  std::shared_ptr<TasksConfig> Copy() const;

  const std::string& ExpId() const { return _expId; }
  const std::vector<std::shared_ptr<Task>>& Tasks() const { return _tasks; }
  const Ladder& DailyTasksRewards() const { return _dailyTasksRewards; }
  bool IsRepeatable() const { return _isRepeatable; }
  std::chrono::milliseconds ResetTimer() const { return _resetTimer; }
  Engine::LocalDateTime StartDateTime() const { return _startDateTime; }
  /// The largest ladder threshold; 0 for an empty ladder.
  int MaxExperience() const { return _dailyTasksRewards.empty() ? 0 : _dailyTasksRewards.rbegin()->first; }
  /// The authored task with the id, or null.
  std::shared_ptr<Task> FindTask(const std::string& id) const;

  void SetStartDate(Engine::LocalDateTime start) { _startDateTime = start; }
  void SetTasks(std::vector<std::shared_ptr<Task>> tasks) { _tasks = std::move(tasks); }
  void SetExpId(std::string id) { _expId = std::move(id); }
  void SetLadder(Ladder ladder) { _dailyTasksRewards = std::move(ladder); }
  void SetRepeatable(bool value) { _isRepeatable = value; }
  void SetResetTimer(std::chrono::milliseconds timer) { _resetTimer = timer; }

  /// Reads or writes "_expId", "_tasks", "_dailyTasksRewards" (an object with one member per
  /// threshold), "_isRepeatable" and "_resetTimer" (a duration text, "1.00:00:00" for a day).
  /// A read fails on a null task, two tasks with one id, an empty ladder or a bad duration.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _expId;
  std::vector<std::shared_ptr<Task>> _tasks;
  Ladder _dailyTasksRewards;
  bool _isRepeatable = false;
  std::chrono::milliseconds _resetTimer{0};
  Engine::LocalDateTime _startDateTime;
};

}  // namespace Implementations::DailyTasks
