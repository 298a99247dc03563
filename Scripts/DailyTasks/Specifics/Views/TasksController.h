#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Rewards {
class RewardsManager;
}

namespace Implementations::DailyTasks {

class Task;
class TaskReward;
class TasksConfig;
class TasksContainer;
class TasksManager;

/// Turns a task panel's presses into claims: a claimed task is paid through its manager
/// and the panel rebound; rungs whose threshold the experience balance has reached are
/// marked completed (and, with "_isAutoClaimProgressReward", paid at once), or paid on a
/// press of a completed, unclaimed rung. Content: "_isAutoClaimProgressReward", "_tasksContainer".
class TasksController : public Engine::Registered<TasksController, Engine::Component>,
                        public Engine::Injectable<TasksController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TasksController, Game";

  void Construct(std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                 std::shared_ptr<Rewards::RewardsManager> rewardsManager);
  /// Binds the panel to `config` kept by `manager` and listens to its presses.
  void Initialize(std::shared_ptr<TasksConfig> config, TasksManager& manager);
  /// Marks every open rung the balance has reached (paying it when claims are automatic) and saves.
  void CheckProgressRewards();
  /// Pays a completed, unclaimed rung once, rebinds the panel and saves; anything else changes nothing.
  void ClaimProgressReward(const std::shared_ptr<TaskReward>& rung);

  void SetContainer(Engine::ComponentHandle<TasksContainer> container) { _tasksContainer = container; }
  void SetAutoClaim(bool value) { _isAutoClaimProgressReward = value; }

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HandleTaskClaimed(const std::shared_ptr<Task>& task);
  void Unsubscribe();

  bool _isAutoClaimProgressReward = false;
  Engine::ComponentHandle<TasksContainer> _tasksContainer;
  std::shared_ptr<TasksConfig> _tasksConfig;
  TasksManager* _tasksManager = nullptr;
  std::shared_ptr<Inventories::InventoriesManager> _inventoryManager;
  std::shared_ptr<Rewards::RewardsManager> _rewardsManager;
  Engine::SubscriptionToken _claimToken;
  Engine::SubscriptionToken _goToToken;
  Engine::SubscriptionToken _rewardToken;
};

}  // namespace Implementations::DailyTasks
