/*
 * Adds the serializable types and view components of the task lists to the registry in one call.
 * The modules they build on are registered first, then the data types and installer, then the
 * views. The two task managers are not in these lists, because TasksManagerInstaller registers
 * them with the container instead.
 */
#include "DailyTasks/Installers/DailyTasksTypes.h"

#include "Conditions/Installers/ConditionsTypes.h"
#include "DailyTasks/Basics/Task.h"
#include "DailyTasks/Basics/TaskReward.h"
#include "DailyTasks/Basics/TasksConfig.h"
#include "DailyTasks/Installers/TasksManagerInstaller.h"
#include "DailyTasks/Specifics/Views/TaskTextView.h"
#include "DailyTasks/Specifics/Views/TaskProgressBarView.h"
#include "DailyTasks/Specifics/Views/TaskConditionView.h"
#include "DailyTasks/Specifics/Views/TaskRewardView.h"
#include "DailyTasks/Specifics/Views/TaskRewardProgressBarView.h"
#include "DailyTasks/Specifics/Views/TaskTimerView.h"
#include "DailyTasks/Specifics/Views/TaskContainer.h"
#include "DailyTasks/Specifics/Views/TaskRewardContainer.h"
#include "DailyTasks/Specifics/Views/TasksContainer.h"
#include "DailyTasks/Specifics/Views/TasksController.h"
#include "DailyTasks/Specifics/Views/TabController.h"
#include "DailyTasks/Basics/DailyTasksManager.h"
#include "DailyTasks/Basics/MainTasksManager.h"
#include "Assets/Basics/AssetsManager.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"
#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Time/IWallClock.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Rewards/Installers/RewardsTypes.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::DailyTasks {

void RegisterDailyTasksTypes(Engine::TypeRegistry& registry) {
  // Tasks hold conditions and rewards, and the view state maps hold UI steps, so data for a task
  // list or panel can name types from these three modules.
  Conditions::RegisterConditionsTypes(registry);
  Rewards::RegisterRewardsTypes(registry);
  UI::RegisterUiTypes(registry);
  // A new data type for the task lists has to be added here as well as declared.
  Engine::RegisterTypes<Task, TaskReward, TasksConfig, TasksManagerInstaller>(registry);
  // These are the views that show a list, its tasks, its rungs and its timer.
  Engine::RegisterTypes<TaskTextView, TaskProgressBarView, TaskConditionView, TaskRewardView, TaskRewardProgressBarView, TaskTimerView, TaskContainer, TaskRewardContainer, TasksContainer, TasksController>(registry);
  // The task panel names its row template by this contract.
  ::Services::Assets::RegisterInstantiateContracts<TaskContainer>(registry);
  Engine::RegisterTypes<TabController>(registry);
}

}  // namespace Implementations::DailyTasks
