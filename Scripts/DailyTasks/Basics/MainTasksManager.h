/*
 * Gives the shared task list logic its own save key and passes the collaborators on to it, adding
 * no state.
 */
#pragma once

#include <memory>
#include <string>

#include "DailyTasks/Basics/TasksManager.h"

namespace Implementations::DailyTasks {

/// The main list, saved under "MainTasks"; it never renews by age.
class MainTasksManager : public TasksManager {
 public:
  void Construct(Engine::Resolver& resolver, std::shared_ptr<TasksConfig> mainTasksConfig,
                 Database::DatabaseManager& databaseManager, Rewards::RewardsManager& rewardsManager,
                 Inventories::InventoriesManager& inventoriesManager, Offers::OffersManager& offersManager,
                 const Engine::IWallClock& clock) {
    ConstructBase(resolver, std::move(mainTasksConfig), databaseManager, rewardsManager, inventoriesManager,
                  offersManager, clock);
  }
  // Differs from the "DailyTasks" key of DailyTasksManager, so the two lists keep separate records
  // in the store.
  std::string DatabaseKey() const override { return "MainTasks"; }
};

}  // namespace Implementations::DailyTasks
