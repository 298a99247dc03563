#pragma once

#include <memory>
#include <string>

#include "DailyTasks/Basics/TasksManager.h"

namespace Implementations::Playtime {
class PlaytimeManager;
}

namespace Implementations::DailyTasks {

/// The daily list, saved under "DailyTasks". After each renewal (a new list that replaces a
/// saved one), once the playtime counter runs, it starts the seconds played again from 0
/// and raises `OnDailyTaskConfigCreated`; the very first list leaves the playtime alone.
class DailyTasksManager : public TasksManager {
 public:
  Engine::Event<> OnDailyTaskConfigCreated;

  void Construct(Engine::Resolver& resolver, std::shared_ptr<TasksConfig> dailyTasksConfig,
                 Database::DatabaseManager& databaseManager, Rewards::RewardsManager& rewardsManager,
                 Inventories::InventoriesManager& inventoriesManager, Offers::OffersManager& offersManager,
                 const Engine::IWallClock& clock, Playtime::PlaytimeManager& playtimeManager);
  std::string DatabaseKey() const override { return "DailyTasks"; }

 protected:
  void CreateNewTasksConfig(std::optional<Engine::LocalDateTime> previousStart) override;

 private:
  Engine::Task<> ResetPlaytime();

  Playtime::PlaytimeManager* _playtimeManager = nullptr;
  Engine::CancellationSource _lifetime;
};

}  // namespace Implementations::DailyTasks
