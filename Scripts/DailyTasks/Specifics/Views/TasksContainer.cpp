/*
 * Builds and orders one row per task of a list and binds the ladder's rungs to a fixed set of rung
 * views. Initialize starts Bind, a coroutine that awaits the asset of each missing row and reuses
 * the rows it made before. Claim and go-to events of rows and rungs are raised again by this
 * container. Row subscriptions are made once, with the row; rung subscriptions are renewed by Bind
 * and dropped on disable.
 */
#include "DailyTasks/Specifics/Views/TasksContainer.h"

#include "Assets/Basics/AssetsManager.h"
#include "DailyTasks/Basics/TasksConfig.h"
#include "DailyTasks/Specifics/Views/TaskContainer.h"
#include "DailyTasks/Specifics/Views/TaskRewardContainer.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/RectTransform.h"

namespace Implementations::DailyTasks {

// Sets the same fields that Serialize handles; Bind needs the contract as soon as a row is
// missing, so call this before Initialize.
void TasksContainer::Setup(std::shared_ptr<RowContract> contract, Engine::ComponentHandle<Engine::RectTransform> parent,
                           std::vector<Engine::ComponentHandle<TaskRewardContainer>> rungs) {
  _taskViewContract = std::move(contract);
  _taskContainer = parent;
  _taskRewardViews = std::move(rungs);
}

void TasksContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  BaseDataContainer::Initialize(data);
  auto config = std::dynamic_pointer_cast<TasksConfig>(data);
  if (!config) return;
  // Bind can suspend while assets load, so some rows may not exist yet when Initialize returns.
  _binding = Bind(std::move(config));
}

TaskContainer* TasksContainer::RowOf(const Task& task) const {
  const auto found = _tasksDictionary.find(&task);
  return found == _tasksDictionary.end() ? nullptr : found->second.Get();
}

// The list is taken by value so that the coroutine keeps it alive while suspended.
Engine::Task<> TasksContainer::Bind(std::shared_ptr<TasksConfig> config) {
  const Engine::CancellationToken token = _lifetime.Token();
  for (const auto& task : config->Tasks()) {
    if (!RowOf(*task)) {
      if (!_assetsManager || !_taskViewContract) {
        Engine::Log::Error("TasksContainer '{}': no row contract or assets manager to make task rows", GetGameObject().Name());
        // Ends the whole bind, so the ordering and the rungs below are not reached either.
        co_return;
      }
      Engine::RectTransform* parent = _taskContainer.Get();
      const auto row = co_await _assetsManager->GetAsset<TaskContainer>(
          _taskViewContract, parent ? &parent->GetGameObject().GetTransform() : nullptr);
      // OnDestroy may have run during the wait, so this check comes before any member is used.
      if (token.IsCancellationRequested()) co_return;
      TaskContainer* view = row.Get();
      if (!view) continue;
      _tasksDictionary[task.get()] = Engine::ComponentHandle<TaskContainer>(view);
      // Rows are found by task address. Keeping the task stops a later task from getting the same
      // address and, with it, this row.
      _keptTasks.push_back(task);
      view->OnTaskClaimed.Subscribe([this](const std::shared_ptr<Task>& claimed) { OnTaskClaimed.Raise(claimed); });
      view->OnGoTo.Subscribe([this](const std::shared_ptr<Task>& target) { OnGoTo.Raise(target); });
    }
    if (TaskContainer* view = RowOf(*task)) view->Initialize(task);
  }
  for (const auto& task : config->Tasks()) {
    TaskContainer* view = RowOf(*task);
    if (!view) continue;
    Engine::Transform& transform = view->GetGameObject().GetTransform();
    // Claimable rows go to the top one by one, so they end up in reverse list order, while claimed
    // rows keep theirs at the bottom. With rows A, B, C, D where A and D are claimable and C is
    // claimed, the result is D, A, B, C.
    if (task->IsSatisfied() && task->IsAccessible() && !task->IsClaimed()) transform.SetAsFirstSibling();
    else if (task->IsClaimed()) transform.SetAsLastSibling();
  }
  // Rung views are reused between binds; without this a second bind would raise OnRewardClaimed
  // twice for one press.
  StopListeningToRungs();
  std::size_t index = 0;
  for (const auto& [threshold, rung] : config->DailyTasksRewards()) {
    if (index >= _taskRewardViews.size()) {
      Engine::Log::Warning("TasksContainer '{}': {} ladder rungs but {} rung views; rung {} is not shown",
                           GetGameObject().Name(), config->DailyTasksRewards().size(), _taskRewardViews.size(), threshold);
      break;
    }
    // Views are matched to rungs by position, not by threshold. The index advances even when the
    // view is gone, so later rungs keep their places.
    const auto handle = _taskRewardViews[index++];
    TaskRewardContainer* view = handle.Get();
    if (!view) continue;
    view->Initialize(rung);
    _rungTokens.emplace_back(handle, view->OnRewardClaimed.Subscribe(
                                         [this](const std::shared_ptr<TaskReward>& claimed) { OnRewardClaimed.Raise(claimed); }));
  }
}

void TasksContainer::StopListeningToRungs() {
  for (auto& [handle, token] : _rungTokens)
    if (TaskRewardContainer* view = handle.Get()) view->OnRewardClaimed.Unsubscribe(token);
  _rungTokens.clear();
}

void TasksContainer::OnDisable() {
  StopListeningToRungs();
  BaseDataContainer::OnDisable();
}

void TasksContainer::OnDestroy() {
  _lifetime.Cancel();
  BaseDataContainer::OnDestroy();
}

void TasksContainer::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_taskRewardViews", _taskRewardViews);
  archive.Field("_taskViewContract", _taskViewContract);
  archive.Field("_taskContainer", _taskContainer);
}

}  // namespace Implementations::DailyTasks
