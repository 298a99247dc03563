/*
 * Fills a reward card by following the reward's item id to its item data and reading the marker
 * attributes there. `Initialize` drives everything: it hides the blocks, picks one by marker, and
 * leaves the details to `SetFirstBackground` and `ShowSupportBlock`. The parts must be in place
 * before it runs, either from content through `Serialize` or from code through `SetParts`.
 */
#include "Supports/Specifics/Views/RewardItemContainerView.h"

#include <array>
#include <typeinfo>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Image.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Rewards/Specifics/ItemReward.h"
#include "Vocabulary/Attributes/UnitAttribute.h"

namespace Implementations::Supports {

namespace {

// An empty handle is skipped, so a card may leave out parts it does not have.
void SetShown(const Engine::ObjectHandle& handle, bool shown) {
  if (Engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

// The support units and the item that carries each of them.
struct SupportItem {
  const char* unitId;
  const char* itemId;
};
// A support whose unit id has no row here never gets the "new" icon; its card keeps showing the
// amount and the shard icon.
constexpr std::array<SupportItem, 4> kSupportItems{{
    {"Baseball Support", "Baseball Support Item"},
    {"Cheerleader Support", "Cheerleader Support Item"},
    {"Football Girl Support", "Football Girl Support Item"},
    {"Mascot Support", "Mascot Support Item"},
}};

}  // namespace

void RewardItemContainerView::Construct(Items::ItemsManager& itemsManager,
                                        Inventories::InventoriesManager& inventoriesManager) {
  _itemsManager = &itemsManager;
  _inventoriesManager = &inventoriesManager;
}

void RewardItemContainerView::SetParts(Parts parts) {
  _viewsContent = std::move(parts.viewsContent);
  _newIcon = parts.newIcon;
  _shardIcon = parts.shardIcon;
  _amountText = parts.amountText;
  _backgrounds = std::move(parts.backgrounds);
  _firstContainerBGImage = parts.firstContainerBGImage;
  _defaultFirstContainerBGSprite = std::move(parts.defaultFirstContainerBGSprite);
}

void RewardItemContainerView::Initialize(std::shared_ptr<Fundamentals::IData> data) {
  BaseDataContainer::Initialize(data);
  // Hiding comes before every early return, so a card that is bound again never keeps the block of
  // its previous reward.
  for (const Engine::ObjectHandle& block : _viewsContent) SetShown(block, false);
  const auto reward = std::dynamic_pointer_cast<Rewards::ItemReward>(data);
  if (!reward || _itemsManager == nullptr) return;
  const auto itemData = _itemsManager->GetItemData(reward->ItemId());
  if (!itemData || !itemData->ContainAttribute<Fundamentals::StaticsTag, Fundamentals::ItemTypeAttribute>()) return;
  // The bounds check lets a card with fewer than three blocks show nothing for a missing one.
  auto showBlock = [&](std::size_t index) {
    if (index < _viewsContent.size()) SetShown(_viewsContent[index], true);
  };
  // The first matching marker wins, so the order of these branches decides for an item that
  // carries more than one.
  if (itemData->ContainAttribute<Fundamentals::StaticsTag, Items::CurrencyTypeAttribute>()) {
    showBlock(0);
    SetFirstBackground(_defaultFirstContainerBGSprite);
  } else if (itemData->ContainAttribute<Fundamentals::StaticsTag, Items::EquipmentTypeAttribute>()) {
    showBlock(0);
    std::string sprite = _defaultFirstContainerBGSprite;
    if (const auto rarity = itemData->GetAttribute<Fundamentals::StaticsTag, Items::RarityAttribute>()) {
      // Rarities are compared by their exact runtime class, not by value, and a derived class does
      // not match its base. There is no early exit, so with two pairs for the same rarity the
      // later one is used; with no match the default sprite stays.
      for (const auto& [key, background] : _backgrounds)
        if (key && typeid(*key) == typeid(*rarity)) sprite = background;
    }
    SetFirstBackground(sprite);
  } else if (itemData->ContainAttribute<Fundamentals::StaticsTag, Items::ScrollTypeAttribute>()) {
    showBlock(1);
  } else if (itemData->ContainAttribute<Fundamentals::StaticsTag, Items::SupportItemTypeAttribute>()) {
    showBlock(2);
    ShowSupportBlock(*itemData, reward->Amount());
  }
}

void RewardItemContainerView::ShowSupportBlock(const Items::ItemData& itemData, int rewardAmount) {
  // The amount view is set up first, so each return below leaves a complete block.
  SetShown(_newIcon, false);
  SetShown(_amountText, true);
  SetShown(_shardIcon, true);
  const auto unit = itemData.GetAttribute<Fundamentals::StaticsTag, Units::UnitAttribute>();
  if (!unit || _inventoriesManager == nullptr) return;
  for (const SupportItem& support : kSupportItems) {
    if (unit->Value() != support.unitId) continue;
    // The reward is already in the inventory at this point. Owning 5 after a reward of 5 means
    // there were none before, so the card shows "new"; owning 12 after a reward of 5 means 7 were
    // there already, so the amount stays.
    if (_inventoriesManager->GetItemAmountByDataId(support.itemId) == rewardAmount) {
      SetShown(_newIcon, true);
      SetShown(_amountText, false);
      SetShown(_shardIcon, false);
    }
    return;
  }
}

// Without an image the call does nothing, so a card can do without a background.
void RewardItemContainerView::SetFirstBackground(const std::string& sprite) {
  if (Engine::Image* image = _firstContainerBGImage.Get()) image->SetSprite(sprite);
}

void RewardItemContainerView::Serialize(Engine::JsonArchive& archive) {
  BaseDataContainer::Serialize(archive);
  archive.Field("_viewsContent", _viewsContent);
  archive.Field("_newIcon", _newIcon);
  archive.Field("_shardIcon", _shardIcon);
  archive.Field("_amountText", _amountText);
  archive.PairsField("_backgrounds", _backgrounds);
  archive.Field("_firstContainerBGImage", _firstContainerBGImage);
  archive.Field("_defaultFirstContainerBGSprite", _defaultFirstContainerBGSprite);
}

}  // namespace Implementations::Supports
