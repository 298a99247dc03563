#include "DailyTasks/Specifics/Views/TaskConditionView.h"

#include "DailyTasks/Basics/Task.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::DailyTasks {

TaskState TaskConditionView::StateOf(const Task& task) {
  if (task.IsClaimed()) return TaskState::Claimed;
  return task.IsSatisfied() ? TaskState::Completed : TaskState::NonCompleted;
}

void TaskConditionView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto task = std::dynamic_pointer_cast<Task>(data);
  if (!task) return;
  _lastData = data;
  for (const auto& [state, behaviour] : _taskStates)
    if (behaviour) behaviour->Initialize(nullptr);
  const int current = static_cast<int>(StateOf(*task));
  for (const auto& [state, behaviour] : _taskStates)
    if (state == current && behaviour) behaviour->Execute().Forget();
}

void TaskConditionView::SetState(TaskState state, std::shared_ptr<UI::IBehaviour> behaviour) {
  _taskStates.emplace_back(static_cast<int>(state), std::move(behaviour));
}

void TaskConditionView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.PairsField("_taskStates", _taskStates);
}

}  // namespace Implementations::DailyTasks
