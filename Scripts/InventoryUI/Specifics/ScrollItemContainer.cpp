/*
 * Fills a scroll row in one of two ways, chosen by the runtime type of the data. An ItemReward is
 * written straight to this row's own label and icon, and any other data goes to the base
 * container.
 */
#include "InventoryUI/Specifics/ScrollItemContainer.h"

#include <string>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Fundamentals/Specifics/Attributes/IconSpriteAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::InventoryUI {

void ScrollItemContainer::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  auto reward = std::dynamic_pointer_cast<Rewards::ItemReward>(data);
  // The cast also yields null for null data, so that case takes the base path too.
  if (!reward) {
    BaseDataContainer::Initialize(std::move(data));
    return;
  }
  // The reward path skips the base Initialize, so the data is recorded here.
  _lastData = data;
  if (Engine::Text* text = _amountText.Get()) text->SetText(std::to_string(reward->Amount()));
  const auto itemData = _itemsManager ? _itemsManager->GetItemData(reward->ItemId()) : nullptr;
  const auto icon =
      itemData ? itemData->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IconSpriteAttribute>() : nullptr;
  // The icon is held weakly; if it cannot be locked, the image keeps its current sprite.
  const auto sprite = icon ? icon->Value().lock() : nullptr;
  if (Engine::Image* image = _iconImage.Get(); image != nullptr && sprite) image->SetSprite(sprite->Name());
}

void ScrollItemContainer::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_amountText", _amountText);
  archive.Field("_iconImage", _iconImage);
}

}  // namespace Implementations::InventoryUI
