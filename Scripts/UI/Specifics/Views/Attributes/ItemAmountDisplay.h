#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "UI/Specifics/UiElement.h"

namespace Engine {
class Text;
}

namespace Implementations::UI {

/// A live counter of one item kind in one inventory: `_amountText` shows the amount of
/// the kind `_itemId` held in the inventory `_inventoryId` ("0" when none), refreshed on
/// injection, on every enable and whenever that inventory gains or loses that kind.
/// The kind is looked up in `_inventoryId` itself, so a counter of any inventory counts
/// right. Content: the element's fields, "_itemId", "_inventoryId", "_amountText"; the
/// inventories manager is injected.
class ItemAmountDisplay
    : public Engine::Injectable<ItemAmountDisplay, Engine::Registered<ItemAmountDisplay, UiElement>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.ItemAmountDisplay, Game";

  /// Takes the run's inventories (which may end before the display), then subscribes and refreshes.
  void Construct(std::shared_ptr<Inventories::InventoriesManager> inventoriesManager);

  void SetItem(std::string inventoryId, std::string itemId, Engine::ComponentHandle<Engine::Text> text);
  /// Writes the amount held now.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnInventoryChanged(const std::string& inventoryId, const std::string& itemId);

  std::string _itemId;
  std::string _inventoryId;
  Engine::ComponentHandle<Engine::Text> _amountText;
  std::weak_ptr<Inventories::InventoriesManager> _inventoriesManager;
  Engine::SubscriptionToken _addedToken;
  Engine::SubscriptionToken _removedToken;
  bool _subscribed = false;
  bool _constructed = false;
};

}  // namespace Implementations::UI
