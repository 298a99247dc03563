#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Rewards {
class ItemReward;
}
namespace Implementations::UI {
class UiManager;
}

namespace Implementations::InventoryUI {

class SellDuplicatesService;
class SoldItemContainer;

/// The inventory's sell popup (layer 10). `Init` opens the confirmation view, which lists
/// the items the sell-duplicates service would sell, one row per kind with its count; the
/// sell button sells them and switches to the result view, which shows the soft currency
/// refunded and one row per returned scroll kind; claim raises `OnClaimButtonClicked` and
/// closes, cancel closes without selling. Only the first sell press of an opening sells.
/// Content: the screen's fields, "_claimButton", "_sellButton", "_canselButton" (engine
/// buttons), "_rewardText", "_scrollsContainer" and "_soldItemsParent" (row parents),
/// "_popupContainer" (the result view), "_warningContainer" (the confirmation view).
class SellItemPopup : public Engine::Injectable<SellItemPopup, Engine::Registered<SellItemPopup, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.SellItemPopup, Game";

  enum class ContainerType { Popup = 0, Warning = 1 };

  void Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                 std::shared_ptr<SellDuplicatesService> sellDuplicatesService);

  /// Opens the confirmation view and starts listing the items to sell.
  void Init();
  /// `Popup` shows the result view, `Warning` the confirmation view; another value throws
  /// `std::out_of_range` naming "type" and changes nothing.
  void SwitchContainers(ContainerType type);

  void SellClickHandler();
  void ClaimClickHandler();
  void CancelClickHandler();

  /// The sold-item rows now shown, in list order.
  const std::vector<Engine::ComponentHandle<SoldItemContainer>>& SoldItems() const { return _soldItems; }
  /// The rows listing is under way.
  bool IsBuildingList() const { return _isBuildingList; }

  Engine::Event<> OnDuplicatesSold;
  Engine::Event<> OnClaimButtonClicked;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> BuildSoldList(int generation);
  Engine::Task<> Sell();
  Engine::Task<> ShowScrolls(std::vector<std::shared_ptr<Rewards::ItemReward>> scrolls);
  void HideSoldItems();

  Engine::ComponentHandle<Engine::Button> _claimButton, _sellButton, _canselButton;
  Engine::ComponentHandle<Engine::Text> _rewardText;
  Engine::ComponentHandle<Engine::Transform> _scrollsContainer;
  Engine::ObjectHandle _popupContainer, _warningContainer;
  Engine::ComponentHandle<Engine::RectTransform> _soldItemsParent;
  std::vector<Engine::ComponentHandle<SoldItemContainer>> _soldItems;
  std::shared_ptr<UI::UiManager> _uiManager;
  std::shared_ptr<Inventories::InventoriesManager> _inventoriesManager;
  std::shared_ptr<SellDuplicatesService> _sellDuplicatesService;
  Engine::SubscriptionToken _claimToken, _sellToken, _cancelToken, _scrollsToken, _rewardToken;
  int _generation = 0;  // a list build of an older opening stops and hides what it showed
  bool _isBuildingList = false;
  bool _hasSold = false;
};

}  // namespace Implementations::InventoryUI
