/*
 * Shows a rung's state by resetting every configured step and then starting those that match. The
 * state comes from the rung, while the printed number is the view's own _neededExp, set by content
 * or Setup.
 */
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
  // The reset comes before any step plays, so it cannot undo the step started below.
  for (const auto& entry : _rewardStates)
    if (entry._behaviour) entry._behaviour->Initialize(nullptr);
  if (Engine::Text* text = _expValue.Get()) text->SetText(std::to_string(_neededExp));
  // Claimed is tested first, so a rung that is both completed and claimed shows as claimed.
  const RewardState state = rung->IsClaimed()    ? RewardState::Claimed
                            : rung->IsCompleted() ? RewardState::Completed
                                                  : RewardState::NonCompleted;
  for (const auto& entry : _rewardStates)
    if (entry._state == static_cast<int>(state) && entry._behaviour) entry._behaviour->Execute().Forget();
}

void TaskRewardView::SetState(RewardState state, std::shared_ptr<UI::IBehaviour> behaviour) {
  // Entries are not merged: two for the same state both play.
  _rewardStates.push_back({static_cast<int>(state), std::move(behaviour)});
}

void TaskRewardView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_expValue", _expValue);
  archive.Field("_neededExp", _neededExp);
  archive.Field("_rewardStates", _rewardStates);
}

}  // namespace Implementations::DailyTasks
