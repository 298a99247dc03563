#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "DailyTasks/Specifics/Views/StateBehaviour.h"
#include "DailyTasks/Specifics/Views/TaskDisplayStates.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Basics/IBehaviour.h"
#include "UI/Specifics/Views/AbstractDataView.h"

namespace Engine {
class Text;
}

namespace Implementations::DailyTasks {

/// A ladder rung's marker: "_expValue" shows "_neededExp", and the step of the rung's
/// state (claimed, completed, not completed) plays after every state's step is reset.
/// Content: "_expValue", "_neededExp", "_rewardStates" (a list as in `TaskConditionView`).
class TaskRewardView : public Engine::Registered<TaskRewardView, UI::AbstractDataView> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DailyTasks.TaskRewardView, Game";

  std::shared_ptr<Fundamentals::IData> LastData() const override { return _lastData; }
  /// Takes a ladder rung; other data leaves the view as it is.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void Setup(Engine::ComponentHandle<Engine::Text> expValue, int neededExp) {
    _expValue = expValue;
    _neededExp = neededExp;
  }
  void SetState(RewardState state, std::shared_ptr<UI::IBehaviour> behaviour);
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _expValue;
  int _neededExp = 0;
  std::vector<StateBehaviour> _rewardStates;
  std::shared_ptr<Fundamentals::IData> _lastData;
};

}  // namespace Implementations::DailyTasks
