/*
 * Fans one task out to a row's views and turns button presses into events that carry the task. The
 * base container gets the data first, then the reward views get only the task's reward. Click
 * subscriptions last from OnEnable to OnDisable, so a press on a disabled row raises no event.
 */
#include "DailyTasks/Specifics/Views/TaskContainer.h"

#include "DailyTasks/Basics/Task.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::DailyTasks {

void TaskContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  BaseDataContainer::Initialize(data);
  const auto task = std::dynamic_pointer_cast<Task>(data);
  // Data of another type has still reached the base container above; only the reward views keep
  // what they showed.
  if (!task) return;
  for (const auto& handle : _taskRewardViews)
    if (UI::AbstractDataView* view = handle.Get()) view->Initialize(task->Reward());
}

void TaskContainer::HandleClaimButtonClick() {
  // The cast gives null both for an unbound row and for data that is not a task, so listeners
  // always receive a real task.
  if (const auto task = std::dynamic_pointer_cast<Task>(_lastData)) OnTaskClaimed.Raise(task);
}

void TaskContainer::HandleGoToButtonClick() {
  if (const auto task = std::dynamic_pointer_cast<Task>(_lastData)) OnGoTo.Raise(task);
}

void TaskContainer::OnEnable() {
  BaseDataContainer::OnEnable();
  // The lambda calls the virtual handler, so a subclass override answers the press too.
  if (UI::Button* claim = _taskClaimButton.Get())
    _claimToken = claim->OnPointerClick.Subscribe([this] { HandleClaimButtonClick(); });
  if (UI::Button* goTo = _goToButton.Get()) _goToToken = goTo->OnPointerClick.Subscribe([this] { HandleGoToButtonClick(); });
}

void TaskContainer::OnDisable() {
  if (UI::Button* claim = _taskClaimButton.Get()) claim->OnPointerClick.Unsubscribe(_claimToken);
  if (UI::Button* goTo = _goToButton.Get()) goTo->OnPointerClick.Unsubscribe(_goToToken);
  _claimToken = {};
  _goToToken = {};
  BaseDataContainer::OnDisable();
}

void TaskContainer::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_taskRewardViews", _taskRewardViews);
  archive.Field("_taskClaimButton", _taskClaimButton);
  archive.Field("_goToButton", _goToButton);
}

}  // namespace Implementations::DailyTasks
