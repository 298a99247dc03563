#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DailyTasks/Basics/TasksConfig.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IPostInitializable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/LocalDateTime.h"

namespace Engine {
class IWallClock;
class Resolver;
}  // namespace Engine
namespace Implementations::Database {
class DatabaseManager;
}
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Offers {
class OffersManager;
}
namespace Implementations::Rewards {
class RewardsManager;
}

namespace Implementations::DailyTasks {

/// Keeps one task list alive for the player: loads it one frame after start-up, or makes a
/// new one from the authored asset when there is none, when the saved one is unusable, or
/// (for a list that renews) when it has lived longer than its reset timer by the injected
/// wall clock. A new list spends the whole experience balance, so the ladder starts again.
///
/// The record under `DatabaseKey()` keeps only progress: {"$type", "_startDateTime" (ISO
/// local time), "_tasks": the live tasks in order, each {"_id", "_isClaimed",
/// "_completeCondition": its condition's state}, "_dailyTasksRewards": {threshold:
/// {"_isClaimed", "_isCompleted"}}}. Tasks and conditions are rebuilt from the asset by id,
/// so authored settings are never lost; a saved id the asset no longer has is dropped.
/// A record that is not such an object is kept aside (the log names it) and a new list made.
class TasksManager : public Engine::IPostInitializable, public Engine::IDisposable {
 public:
  Engine::Event<Task&> OnTaskClaimed;
  Engine::Event<Task&> OnTaskSatisfied;
  Engine::Event<int> OnRewardClaimed;

  TasksManager() = default;
  ~TasksManager() override;
  TasksManager(const TasksManager&) = delete;
  TasksManager& operator=(const TasksManager&) = delete;

  /// Waits one frame, then runs the validation.
  void PostInitialize() override;
  /// Detaches from every live task and stops a pending start.
  void Dispose() override;

  /// Loads or creates the live list and starts its tasks; a list that renews and is
  /// strictly older than its reset timer is replaced by a new one. Runs once per start.
  void ValidateTasksConfigCreation();
  /// Refuses (false) a task already claimed or never satisfied; otherwise grants its reward
  /// without waiting, marks it claimed, raises `OnTaskClaimed`, saves and returns true.
  bool TryClaimTask(Task& task);
  /// Queues the live list's record.
  void SaveToDatabase();
  std::string SerializeRecord() const;

  /// The live list; null before the validation.
  const std::shared_ptr<TasksConfig>& ActualTasksConfig() const { return _actualTasksConfig; }
  bool IsValidated() const { return _isValidated; }
  virtual std::string DatabaseKey() const = 0;

 protected:
  void ConstructBase(Engine::Resolver& resolver, std::shared_ptr<TasksConfig> tasksConfig,
                     Database::DatabaseManager& databaseManager, Rewards::RewardsManager& rewardsManager,
                     Inventories::InventoriesManager& inventoriesManager, Offers::OffersManager& offersManager,
                     const Engine::IWallClock& clock);
  /// Makes the live list a new copy of the asset: spends the experience balance, sets the
  /// start (`TasksRenewal::NewListStart` from the previous start), drops the tasks whose
  /// appearance condition does not hold, and saves.
  virtual void CreateNewTasksConfig(std::optional<Engine::LocalDateTime> previousStart);

 private:
  Engine::Task<> RunPostInitialize();
  void LoadOrCreate();
  /// The live list rebuilt from the asset and the record's progress; null when the record
  /// has no start or no tasks. Throws `JsonError` for a record of the wrong shape.
  std::shared_ptr<TasksConfig> Rebuild(const Engine::Json& record, Engine::LocalDateTime& start) const;
  void StartTasks();
  void DetachTasks();

  Engine::Resolver* _objectResolver = nullptr;
  Database::DatabaseManager* _databaseManager = nullptr;
  Rewards::RewardsManager* _rewardsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  Offers::OffersManager* _offersManager = nullptr;
  const Engine::IWallClock* _clock = nullptr;
  std::shared_ptr<TasksConfig> _baseTasksConfig;
  std::shared_ptr<TasksConfig> _actualTasksConfig;
  bool _isValidated = false;
  struct Subscription {
    std::shared_ptr<Task> task;
    Engine::SubscriptionToken progress;
    Engine::SubscriptionToken satisfied;
  };
  std::vector<Subscription> _subscriptions;
  Engine::CancellationSource _lifetime;
};

}  // namespace Implementations::DailyTasks
