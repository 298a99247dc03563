/*
 * Takes the item id from a reward, asks the items manager for that kind and formats the amount
 * accordingly. Construct must run before Initialize for currencies to be recognised.
 */
#include "UI/Specifics/Views/Attributes/AttributableRewardAmountView.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::UI {

void AttributableRewardAmountView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  const auto reward = std::dynamic_pointer_cast<Rewards::ItemReward>(data);
  // Null or another data type leaves before _lastData changes, so LastData still returns the last
  // accepted reward.
  if (!reward) return;
  _lastData = std::move(data);
  const auto itemData = _itemsManager != nullptr ? _itemsManager->GetItemData(reward->ItemId()) : nullptr;
  const bool currency =
      itemData && itemData->ContainAttribute<Fundamentals::StaticsTag, Items::CurrencyTypeAttribute>();
  // An amount of 50 reads "50" for a currency and "X50" otherwise.
  if (Engine::Text* text = _amountText.Get())
    text->SetText((currency ? std::string() : std::string("X")) + std::to_string(reward->Amount()));
}

void AttributableRewardAmountView::Serialize(Engine::JsonArchive& archive) {
  AbstractDataView::Serialize(archive);
  archive.Field("_amountText", _amountText);
}

}  // namespace Implementations::UI
