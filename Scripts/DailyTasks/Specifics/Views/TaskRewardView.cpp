#include "DailyTasks/Specifics/Views/TaskRewardView.h"

#include <string>

#include "DailyTasks/Basics/TaskReward.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"

namespace Implementations::DailyTasks {

void TaskRewardView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto rung = std::dynamic_pointer_cast<TaskReward>(data);
  if (!rung) return;
  _lastData = data;
  for (const auto& [state, behaviour] : _rewardStates)
    if (behaviour) behaviour->Initialize(nullptr);
  if (Engine::Text* text = _expValue.Get()) text->SetText(std::to_string(_neededExp));
  const RewardState state = rung->IsClaimed()    ? RewardState::Claimed
                            : rung->IsCompleted() ? RewardState::Completed
                                                  : RewardState::NonCompleted;
  for (const auto& [key, behaviour] : _rewardStates)
    if (key == static_cast<int>(state) && behaviour) behaviour->Execute().Forget();
}

void TaskRewardView::SetState(RewardState state, std::shared_ptr<UI::IBehaviour> behaviour) {
  _rewardStates.emplace_back(static_cast<int>(state), std::move(behaviour));
}

void TaskRewardView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_expValue", _expValue);
  archive.Field("_neededExp", _neededExp);
  archive.PairsField("_rewardStates", _rewardStates);
}

}  // namespace Implementations::DailyTasks
