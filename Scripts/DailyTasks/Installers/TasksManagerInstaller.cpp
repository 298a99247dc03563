/*
 * Puts the clock and both task managers into the container, giving each manager its own list
 * asset. Serialize fills the two asset references, so it has to come before Install, which refuses
 * to go on without them.
 */
#include "DailyTasks/Installers/TasksManagerInstaller.h"

#include <memory>
#include <stdexcept>

#include "DailyTasks/Basics/DailyTasksManager.h"
#include "DailyTasks/Basics/MainTasksManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/SystemWallClock.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Offers/Basics/OffersManager.h"
#include "Playtime/Basics/PlaytimeManager.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::DailyTasks {

void TasksManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // ConstructBase would take a null list and carry on with an empty one, so a missing asset is
  // stopped here.
  if (!_dailyTasksConfig || !_mainTasksConfig)
    throw std::invalid_argument("TasksManagerInstaller: \"_dailyTasksConfig\" and \"_mainTasksConfig\" must name TasksConfig assets");
  builder.RegisterInstance(std::static_pointer_cast<Engine::IWallClock>(std::make_shared<Engine::SystemWallClock>()))
      .As<Engine::IWallClock>();
  // Both parameters have the same type, so the name decides which list a manager gets. AsSelf
  // exposes the concrete class that TabController asks for.
  builder.RegisterEntryPoint<DailyTasksManager>().AsSelf().WithParameter("dailyTasksConfig", _dailyTasksConfig.Shared());
  builder.RegisterEntryPoint<MainTasksManager>().AsSelf().WithParameter("mainTasksConfig", _mainTasksConfig.Shared());
}

void TasksManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_dailyTasksConfig", _dailyTasksConfig, "a TasksConfig asset");
  archive.RequiredField("_mainTasksConfig", _mainTasksConfig, "a TasksConfig asset");
}

}  // namespace Implementations::DailyTasks
