/*
 * Connects a task panel to the claim logic. Initialize subscribes to the panel's events and binds
 * it to the config; a pressed claim then goes to the TasksManager, and the experience balance in
 * the inventory decides which reward rungs become completed. A successful claim rebinds the panel
 * and saves. The panel is looked up through its handle at each use, and claims are still recorded
 * when it is gone.
 */
#include "DailyTasks/Specifics/Views/TasksController.h"

#include "DailyTasks/Basics/TasksManager.h"
#include "DailyTasks/Specifics/Views/TasksContainer.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::DailyTasks {

void TasksController::Construct(std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                                std::shared_ptr<Rewards::RewardsManager> rewardsManager) {
  _inventoryManager = std::move(inventoriesManager);
  _rewardsManager = std::move(rewardsManager);
}

void TasksController::Initialize(std::shared_ptr<TasksConfig> config, TasksManager& manager) {
  // Comes first because the tokens are overwritten below; after a second call the old handlers
  // would otherwise stay and answer each press twice.
  Unsubscribe();
  _tasksConfig = std::move(config);
  _tasksManager = &manager;
  if (TasksContainer* container = _tasksContainer.Get()) {
    _goToToken = container->OnGoTo.Subscribe([](const std::shared_ptr<Task>& task) { task->ExecuteGoTo().Forget(); });
    _claimToken = container->OnTaskClaimed.Subscribe([this](const std::shared_ptr<Task>& task) { HandleTaskClaimed(task); });
  }
  // Runs before the panel is bound, so the rungs already carry their new state when it first shows
  // them.
  CheckProgressRewards();
  if (TasksContainer* container = _tasksContainer.Get()) container->Initialize(_tasksConfig);
}

void TasksController::HandleTaskClaimed(const std::shared_ptr<Task>& task) {
  if (!task || !_tasksManager || !task->IsAccessible() || !_tasksManager->TryClaimTask(*task)) return;
  TasksContainer* container = _tasksContainer.Get();
  if (container) container->Initialize(_tasksConfig);
  _tasksManager->SaveToDatabase();
  CheckProgressRewards();
  // The first rebind ran before the rung check; this one shows the rungs that the check has
  // changed.
  if (container) container->Initialize(_tasksConfig);
}

void TasksController::CheckProgressRewards() {
  if (!_tasksConfig || !_inventoryManager) return;
  const int experience = _inventoryManager->GetItemAmountByDataId(_tasksConfig->ExpId());
  for (const auto& [threshold, rung] : _tasksConfig->DailyTasksRewards()) {
    // With a balance of 50 and thresholds 20, 50 and 80, the first two pass and 80 is skipped.
    // Completed rungs are skipped too, so repeated checks do not pay them again.
    if (rung->IsCompleted() || threshold > experience) continue;
    if (_isAutoClaimProgressReward) {
      if (_rewardsManager) _rewardsManager->TryReceive(rung->Reward()).Forget();
      rung->SetCompleted();
      rung->SetClaimed();
    } else {
      rung->SetCompleted();
      TasksContainer* container = _tasksContainer.Get();
      // The token test keeps a single subscription when several rungs complete in one loop.
      if (container && !_rewardToken)
        _rewardToken = container->OnRewardClaimed.Subscribe(
            [this](const std::shared_ptr<TaskReward>& claimed) { ClaimProgressReward(claimed); });
    }
    if (_tasksManager) _tasksManager->SaveToDatabase();
  }
}

void TasksController::ClaimProgressReward(const std::shared_ptr<TaskReward>& rung) {
  if (!rung || !rung->IsCompleted() || rung->IsClaimed()) return;
  if (_rewardsManager) _rewardsManager->TryReceive(rung->Reward()).Forget();
  rung->SetClaimed();
  if (TasksContainer* container = _tasksContainer.Get()) container->Initialize(_tasksConfig);
  if (_tasksManager) _tasksManager->SaveToDatabase();
}

void TasksController::Unsubscribe() {
  if (TasksContainer* container = _tasksContainer.Get()) {
    container->OnTaskClaimed.Unsubscribe(_claimToken);
    container->OnGoTo.Unsubscribe(_goToToken);
    container->OnRewardClaimed.Unsubscribe(_rewardToken);
  }
  _claimToken = {};
  _goToToken = {};
  _rewardToken = {};
}

// Presses go unhandled from here until Initialize runs again; enabling the component does not
// resubscribe.
void TasksController::OnDisable() { Unsubscribe(); }

void TasksController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_isAutoClaimProgressReward", _isAutoClaimProgressReward);
  archive.Field("_tasksContainer", _tasksContainer);
}

}  // namespace Implementations::DailyTasks
