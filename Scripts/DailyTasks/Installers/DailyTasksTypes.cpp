#include "DailyTasks/Installers/DailyTasksTypes.h"

#include "Conditions/Installers/ConditionsTypes.h"
#include "DailyTasks/Basics/Task.h"
#include "DailyTasks/Basics/TaskReward.h"
#include "DailyTasks/Basics/TasksConfig.h"
#include "DailyTasks/Installers/TasksManagerInstaller.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Rewards/Installers/RewardsTypes.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::DailyTasks {

void RegisterDailyTasksTypes(Engine::TypeRegistry& registry) {
  Conditions::RegisterConditionsTypes(registry);
  Rewards::RegisterRewardsTypes(registry);
  UI::RegisterUiTypes(registry);
  Engine::RegisterTypes<Task, TaskReward, TasksConfig, TasksManagerInstaller>(registry);
}

}  // namespace Implementations::DailyTasks
