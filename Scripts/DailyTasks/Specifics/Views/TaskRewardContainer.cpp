/*
 * Hands a ladder rung to its views and forwards the claim press as an event carrying that rung.
 * Initialize gives the base container the whole rung before the reward views get its reward, and
 * the click subscription lasts from OnEnable to OnDisable.
 */
#include "DailyTasks/Specifics/Views/TaskRewardContainer.h"

#include "DailyTasks/Basics/TaskReward.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::DailyTasks {

void TaskRewardContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  BaseDataContainer::Initialize(data);
  const auto rung = std::dynamic_pointer_cast<TaskReward>(data);
  if (!rung) return;
  for (const auto& handle : _rewardViews)
    if (UI::AbstractDataView* view = handle.Get()) view->Initialize(rung->Reward());
}

void TaskRewardContainer::HandleClaimButtonClick() {
  // Without a bound rung the cast is null and the press is dropped.
  if (const auto rung = std::dynamic_pointer_cast<TaskReward>(_lastData)) OnRewardClaimed.Raise(rung);
}

void TaskRewardContainer::OnEnable() {
  BaseDataContainer::OnEnable();
  if (UI::Button* claim = _rewardClaimButton.Get())
    _claimToken = claim->OnPointerClick.Subscribe([this] { HandleClaimButtonClick(); });
}

void TaskRewardContainer::OnDisable() {
  // The button is looked up again because its handle may be empty by now; the token is reset
  // either way.
  if (UI::Button* claim = _rewardClaimButton.Get()) claim->OnPointerClick.Unsubscribe(_claimToken);
  _claimToken = {};
  BaseDataContainer::OnDisable();
}

void TaskRewardContainer::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_rewardViews", _rewardViews);
  archive.Field("_rewardClaimButton", _rewardClaimButton);
}

}  // namespace Implementations::DailyTasks
