#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class RectTransform;
}
namespace Implementations::Assets {
class AssetsManager;
}

namespace Implementations::DailyTasks {

class Task;
class TaskContainer;
class TaskReward;
class TaskRewardContainer;
class TasksConfig;

/// A task list's panel: binds its child views to the list (the timer and the ladder bar),
/// makes one row per task under "_taskContainer" (kept and reused for the same task object),
/// orders the rows (satisfied and unclaimed ones first, so of several the last in the list
/// ends first; claimed ones last) and binds "_taskRewardViews"[i] to the i-th ladder rung.
/// Rows are made asynchronously: `Initialize` may return before the rows exist.
/// Content: the container's fields, "_taskRewardViews", "_taskViewContract", "_taskContainer".
class TasksContainer
    : public Engine::Injectable<TasksContainer, Engine::Registered<TasksContainer, UI::BaseDataContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TasksContainer, Game";
  using RowContract = ::Services::Assets::ReferenceInstantiateContract<TaskContainer>;

  Engine::Event<const std::shared_ptr<Task>&> OnTaskClaimed;
  Engine::Event<const std::shared_ptr<TaskReward>&> OnRewardClaimed;
  Engine::Event<const std::shared_ptr<Task>&> OnGoTo;

  void Construct(std::shared_ptr<Assets::AssetsManager> assetsManager) { _assetsManager = std::move(assetsManager); }
  /// Binds the panel to a task list (other data only reaches the child views).
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  /// The last run of `Initialize`, complete once every row is bound and ordered.
  const Engine::Task<>& Binding() const { return _binding; }
  /// The row of a task object, or null.
  TaskContainer* RowOf(const Task& task) const;

  void Setup(std::shared_ptr<RowContract> contract, Engine::ComponentHandle<Engine::RectTransform> parent,
             std::vector<Engine::ComponentHandle<TaskRewardContainer>> rungs);

  void OnDisable() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Bind(std::shared_ptr<TasksConfig> config);
  void StopListeningToRungs();

  std::vector<Engine::ComponentHandle<TaskRewardContainer>> _taskRewardViews;
  std::shared_ptr<RowContract> _taskViewContract;
  Engine::ComponentHandle<Engine::RectTransform> _taskContainer;
  std::shared_ptr<Assets::AssetsManager> _assetsManager;
  std::map<const Task*, Engine::ComponentHandle<TaskContainer>> _tasksDictionary;
  std::vector<std::shared_ptr<Task>> _keptTasks;  // keeps the keys of the rows alive
  std::vector<std::pair<Engine::ComponentHandle<TaskRewardContainer>, Engine::SubscriptionToken>> _rungTokens;
  Engine::Task<> _binding;
  Engine::CancellationSource _lifetime;
};

}  // namespace Implementations::DailyTasks
