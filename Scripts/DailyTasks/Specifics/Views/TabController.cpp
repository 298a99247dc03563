/*
 * Switches the task panel between the daily and the main list. Enabling waits for Construct,
 * subscribes to the buttons, hands each live list to its controller and shows the daily tab. A
 * click flips _isDailyActive, and RefreshPanels shows the matching objects and then fits the panel
 * height to them. Disabling cancels pending waits and removes the click handlers.
 */
#include "DailyTasks/Specifics/Views/TabController.h"

#include "DailyTasks/Basics/DailyTasksManager.h"
#include "DailyTasks/Basics/MainTasksManager.h"
#include "DailyTasks/Basics/TasksConfig.h"
#include "DailyTasks/Specifics/Views/TasksController.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::DailyTasks {

void TabController::Construct(DailyTasksManager& dailyTasksManager, MainTasksManager& mainTasksManager) {
  _dailyTasksManager = &dailyTasksManager;
  _mainTasksManager = &mainTasksManager;
  // ActualTasksConfig is null until the manager has validated its list, so either pointer may be
  // null here.
  _dailyTasksConfig = dailyTasksManager.ActualTasksConfig();
  _mainTasksConfig = mainTasksManager.ActualTasksConfig();
  _isConstructed = true;
}

void TabController::OnEnable() { EnableWhenConstructed().Forget(); }

// The component can be enabled before its managers are injected, so this checks once a frame.
// Disabling ends the wait through the token.
Engine::Task<> TabController::EnableWhenConstructed() {
  const Engine::CancellationToken token = DisableCancellationToken();
  while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  // The stored token shows that a handler is already attached, so a click is not handled twice.
  if (auto* button = _switchDailyTasksButton.Get(); button && !_dailyClick)
    _dailyClick = button->OnPointerClick.Subscribe([this] { SwitchTab(); });
  if (auto* button = _switchMainTasksButton.Get(); button && !_mainClick)
    _mainClick = button->OnPointerClick.Subscribe([this] { SwitchTab(); });
  // A controller is left alone when its list was null at construction.
  if (auto* controller = _dailyTaskController.Get(); controller && _dailyTasksConfig)
    controller->Initialize(_dailyTasksConfig, *_dailyTasksManager);
  if (auto* controller = _mainTaskController.Get(); controller && _mainTasksConfig)
    controller->Initialize(_mainTasksConfig, *_mainTasksManager);
  // Each time the panel is enabled it opens on the daily tab, whichever was shown before.
  _isDailyActive = true;
  co_await RefreshPanels();
}

void TabController::SwitchTab() {
  _isDailyActive = !_isDailyActive;
  RefreshPanels().Forget();
}

Engine::Task<> TabController::RefreshPanels() {
  // The tab is remembered locally because a click during the wait below can change the field.
  // After two quick clicks from daily, the first run holds false, finds true and leaves the sizing
  // to the second.
  const bool daily = _isDailyActive;
  Engine::Log::Info("The task panel shows the {} tasks", daily ? "daily" : "main");
  for (const auto& [object, shown] : {std::pair{_dailyTasksObject, daily}, std::pair{_mainTasksObject, !daily}})
    if (object) object->SetActive(shown);
  for (const auto& [group, shown] : {std::pair{_dailyTaskGroup, daily}, std::pair{_mainTasksGroup, !daily}})
    if (auto* layout = group.Get()) layout->GetGameObject().SetActive(shown);
  if (!_mainObject) co_return;
  Engine::Transform& panel = _mainObject->GetTransform();
  const glm::vec3 position = panel.LocalPosition();
  // Only the vertical offset is reset, so the newly shown tab begins at its starting position; x
  // and z are kept.
  panel.SetLocalPosition({position.x, 0.0f, position.z});
  // The groups were just switched on or off, so the height is measured a frame later, once the
  // layout has had time to update.
  co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  if (daily != _isDailyActive) co_return;  // a later switch measures its own tab
  const Engine::LayoutGroup* group = (daily ? _dailyTaskGroup : _mainTasksGroup).Get();
  // The panel object is tested again because it may have gone during the wait.
  auto* rect = _mainObject ? _mainObject->GetComponent<Engine::RectTransform>() : nullptr;
  if (group && rect) rect->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, group->PreferredSize(Engine::Axis::Vertical));
}

void TabController::OnDisable() {
  if (auto* button = _switchDailyTasksButton.Get(); button && _dailyClick) button->OnPointerClick.Unsubscribe(_dailyClick);
  if (auto* button = _switchMainTasksButton.Get(); button && _mainClick) button->OnPointerClick.Unsubscribe(_mainClick);
  // Cleared tokens let the next enable subscribe again.
  _dailyClick = _mainClick = {};
}

void TabController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_switchDailyTasksButton", _switchDailyTasksButton);
  archive.Field("_switchMainTasksButton", _switchMainTasksButton);
  archive.Field("_dailyTaskController", _dailyTaskController);
  archive.Field("_mainTaskController", _mainTaskController);
  archive.Field("_dailyTaskGroup", _dailyTaskGroup);
  archive.Field("_mainTasksGroup", _mainTasksGroup);
  archive.Field("_dailyTasksObject", _dailyTasksObject);
  archive.Field("_mainTasksObject", _mainTasksObject);
  archive.Field("_mainObject", _mainObject);
}

}  // namespace Implementations::DailyTasks
