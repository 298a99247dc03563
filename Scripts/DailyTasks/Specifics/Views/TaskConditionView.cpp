#include "DailyTasks/Specifics/Views/TaskConditionView.h"

#include "DailyTasks/Basics/Task.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::DailyTasks {

TaskState TaskConditionView::StateOf(const Task& task) {
  if (task.IsClaimed()) return TaskState::Claimed;
  // A task that waits for the one before it to be claimed cannot be claimed yet, so it does
  // not offer its claim even when its own condition is met.
  return task.IsSatisfied() && task.IsAccessible() ? TaskState::Completed : TaskState::NonCompleted;
}

void TaskConditionView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto task = std::dynamic_pointer_cast<Task>(data);
  if (!task) return;
  _lastData = data;
  for (const auto& entry : _taskStates)
    if (entry._behaviour) entry._behaviour->Initialize(nullptr);
  const int current = static_cast<int>(StateOf(*task));
  for (const auto& entry : _taskStates)
    if (entry._state == current && entry._behaviour) entry._behaviour->Execute().Forget();
}

void TaskConditionView::SetState(TaskState state, std::shared_ptr<UI::IBehaviour> behaviour) {
  _taskStates.push_back({static_cast<int>(state), std::move(behaviour)});
}

void TaskConditionView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_taskStates", _taskStates);
}

}  // namespace Implementations::DailyTasks
