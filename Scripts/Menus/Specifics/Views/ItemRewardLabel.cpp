/*
 * Turns an item reward into a line of text and keeps the reward for `LastData`.
 */
#include "Menus/Specifics/Views/ItemRewardLabel.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Menus {

void ItemRewardLabel::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto reward = std::dynamic_pointer_cast<Rewards::ItemReward>(data);
  if (!reward) return;
  // The reward is kept even when `_text` is empty. An item "gem" with amount 5 reads "gem +5".
  _lastData = reward;
  if (Engine::Text* text = _text.Get()) text->SetText(reward->ItemId() + " +" + std::to_string(reward->Amount()));
}

void ItemRewardLabel::Serialize(Engine::JsonArchive& archive) {
  UI::AbstractDataView::Serialize(archive);
  archive.Field("_text", _text);
}

}  // namespace Implementations::Menus
