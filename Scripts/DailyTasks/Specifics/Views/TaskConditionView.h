#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "DailyTasks/Specifics/Views/StateBehaviour.h"
#include "DailyTasks/Specifics/Views/TaskDisplayStates.h"
#include "Engine/Core/Registered.h"
#include "UI/Basics/IBehaviour.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Implementations::DailyTasks {

class Task;

/// Plays the step of a task's state: claimed, completed (satisfied, not claimed) or not
/// completed; every state's step is reset first. Content: "_taskStates", a list of
/// {"_state": 0 claimed, 1 completed, 2 not completed; "_behaviour": a UI step}.
class TaskConditionView : public Engine::Registered<TaskConditionView, UI::AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskConditionView, Game";

  static TaskState StateOf(const Task& task);

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  /// Takes a task; other data leaves the view as it is.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void SetState(TaskState state, std::shared_ptr<UI::IBehaviour> behaviour);
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<StateBehaviour> _taskStates;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::DailyTasks
