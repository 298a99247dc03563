/*
 * Adds a playtime reset to the shared task list logic: when a list replaces an earlier one, the
 * seconds played restart and listeners are told. Construct must come first, as it supplies the
 * playtime manager.
 */
#include "DailyTasks/Basics/DailyTasksManager.h"

#include "Engine/Tasks/Waits.h"
#include "Playtime/Basics/PlaytimeManager.h"

namespace Implementations::DailyTasks {

void DailyTasksManager::Construct(Engine::Resolver& resolver, std::shared_ptr<TasksConfig> dailyTasksConfig,
                                  Database::DatabaseManager& databaseManager, Rewards::RewardsManager& rewardsManager,
                                  Inventories::InventoriesManager& inventoriesManager,
                                  Offers::OffersManager& offersManager, const Engine::IWallClock& clock,
                                  Playtime::PlaytimeManager& playtimeManager) {
  ConstructBase(resolver, std::move(dailyTasksConfig), databaseManager, rewardsManager, inventoriesManager,
                offersManager, clock);
  _playtimeManager = &playtimeManager;
}

void DailyTasksManager::CreateNewTasksConfig(std::optional<Engine::LocalDateTime> previousStart) {
  // The base creates the list first. The reset is then started without being awaited, so this
  // method can return while the reset still waits for the playtime counter.
  TasksManager::CreateNewTasksConfig(previousStart);
  // Only a renewal starts the day's playtime again: the very first list must not wipe the
  // playtime that earlier versions saved.
  if (previousStart) ResetPlaytime().Forget();
}

Engine::Task<> DailyTasksManager::ResetPlaytime() {
  Playtime::PlaytimeManager* playtime = _playtimeManager;
  if (playtime && !playtime->IsEnabled())
    co_await Engine::WaitUntil([playtime] { return playtime->IsEnabled(); }, _lifetime.Token());
  // Reached at once when the counter is already enabled. The event follows the reset, so its
  // listeners find the playtime already restarted.
  if (playtime) playtime->ResetSecondsPlayed();
  OnDailyTaskConfigCreated.Raise();
}

}  // namespace Implementations::DailyTasks
