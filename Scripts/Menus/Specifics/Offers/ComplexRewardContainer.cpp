/*
 * Deals the parts of a reward bundle out to child views by position.
 */
#include "Menus/Specifics/Offers/ComplexRewardContainer.h"

#include "Engine/Scene/GameObject.h"
#include "Rewards/Basics/RewardRecords.h"

namespace Implementations::Menus {

void ComplexRewardContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto bundle = std::dynamic_pointer_cast<Rewards::ComplexReward>(data);
  if (!bundle) return;
  _lastData = bundle;
  const auto& parts = bundle->Rewards();
  // An empty view slot still uses up its index: with slots {a, empty, c} and three parts, c gets
  // part 2 and part 1 is not shown.
  for (std::size_t i = 0; i < _views.size(); ++i) {
    UI::AbstractDataView* view = _views[i].Get();
    if (view == nullptr) continue;
    const bool shown = i < parts.size();
    view->GetGameObject().SetActive(shown);
    if (shown) view->Initialize(parts[i]);
  }
}

}  // namespace Implementations::Menus
