#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/RarityAttributes.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Image;
}

namespace Implementations::Supports {

/// The card of one item reward. It binds its child views to the reward, then shows one
/// of its three blocks by the rewarded kind: block 0 for a currency (behind it the
/// default sprite) or a piece of equipment (behind it the sprite of its rarity, the
/// default without one), block 1 for a scroll, block 2 for a support item; any other
/// kind, or a kind without an item type, shows none. The support block shows the "new"
/// icon instead of the amount and shard icon when the reward brought the player's first
/// copies of that support (the owned amount equals the reward's, as the reward has been
/// granted before the card is filled). It sits with the supports because that block
/// reads the support's unit id. Content: the container's fields, "_viewsContent" (three
/// objects), "_newIcon", "_shardIcon", "_amountText" (objects), "_backgrounds" (Key/Value
/// pairs of a rarity and a sprite key), "_firstContainerBGImage", "_defaultFirstContainerBGSprite";
/// the items and inventories managers are injected.
class RewardItemContainerView
    : public Engine::Injectable<RewardItemContainerView,
                                Engine::Registered<RewardItemContainerView, UI::BaseDataContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.RewardItemContainerView, Game";

  using Backgrounds = std::vector<std::pair<std::shared_ptr<Items::RarityAttribute>, std::string>>;
  struct Parts {
    std::vector<Engine::ObjectHandle> viewsContent;
    Engine::ObjectHandle newIcon;
    Engine::ObjectHandle shardIcon;
    Engine::ObjectHandle amountText;
    Backgrounds backgrounds;
    Engine::ComponentHandle<Engine::Image> firstContainerBGImage;
    std::string defaultFirstContainerBGSprite;
  };

  void Construct(Items::ItemsManager& itemsManager, Inventories::InventoriesManager& inventoriesManager);

  /// Binds the card to an item reward (other objects are passed to the child views and
  /// hide every block).
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void SetParts(Parts parts);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void ShowSupportBlock(const Items::ItemData& itemData, int rewardAmount);
  void SetFirstBackground(const std::string& sprite);

  std::vector<Engine::ObjectHandle> _viewsContent;
  Engine::ObjectHandle _newIcon;
  Engine::ObjectHandle _shardIcon;
  Engine::ObjectHandle _amountText;
  Backgrounds _backgrounds;
  Engine::ComponentHandle<Engine::Image> _firstContainerBGImage;
  std::string _defaultFirstContainerBGSprite;
  Items::ItemsManager* _itemsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
};

}  // namespace Implementations::Supports
