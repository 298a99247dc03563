#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class LayoutGroup;
}
namespace Implementations::UI {
class Button;
}

namespace Implementations::DailyTasks {

class DailyTasksManager;
class MainTasksManager;
class TasksConfig;
class TasksController;

/// The task panel's two tabs. When enabled it binds the daily controller to the daily list
/// and the main controller to the main list (the lists the managers held when it was
/// injected), shows the daily tab and listens to both switch buttons; each press flips the
/// tab. Showing a tab activates its objects and deactivates the other's, puts the panel
/// back at local y 0 and, one frame later (once the layout has measured the rows), sets the
/// panel's height to the shown group's preferred height.
/// Content: "_switchDailyTasksButton", "_switchMainTasksButton", "_dailyTaskController",
/// "_mainTaskController", "_dailyTaskGroup", "_mainTasksGroup" (layout groups),
/// "_dailyTasksObject", "_mainTasksObject", "_mainObject" (the panel, a rect).
class TabController : public Engine::Registered<TabController, Engine::Component>,
                      public Engine::Injectable<TabController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TabController, Game";

  void Construct(DailyTasksManager& dailyTasksManager, MainTasksManager& mainTasksManager);

  bool IsDailyActive() const { return _isDailyActive; }
  /// Flips the shown tab.
  void SwitchTab();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> EnableWhenConstructed();
  Engine::Task<> RefreshPanels();

  Engine::ComponentHandle<UI::Button> _switchDailyTasksButton, _switchMainTasksButton;
  Engine::ComponentHandle<TasksController> _dailyTaskController, _mainTaskController;
  Engine::ComponentHandle<Engine::LayoutGroup> _dailyTaskGroup, _mainTasksGroup;
  Engine::ObjectHandle _dailyTasksObject, _mainTasksObject, _mainObject;
  bool _isDailyActive = true;
  DailyTasksManager* _dailyTasksManager = nullptr;
  MainTasksManager* _mainTasksManager = nullptr;
  std::shared_ptr<TasksConfig> _dailyTasksConfig, _mainTasksConfig;
  Engine::SubscriptionToken _dailyClick, _mainClick;
  bool _isConstructed = false;
};

}  // namespace Implementations::DailyTasks
