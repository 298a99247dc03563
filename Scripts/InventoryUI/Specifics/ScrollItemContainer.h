#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Implementations::Items {
class ItemsManager;
}

namespace Implementations::InventoryUI {

/// One scroll row: an owned scroll stack (its child views show it) or a returned-scroll
/// reward of a sale, whose amount goes to "_amountText" and whose kind's icon goes to
/// "_iconImage" (child views untouched). Content: the container's fields, "_amountText",
/// "_iconImage"; the items manager is injected.
class ScrollItemContainer
    : public Engine::Injectable<ScrollItemContainer, Engine::Registered<ScrollItemContainer, UI::BaseDataContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.ScrollItemContainer, Game";

  void Construct(std::shared_ptr<Items::ItemsManager> itemsManager) { _itemsManager = std::move(itemsManager); }
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Text> _amountText;
  Engine::ComponentHandle<Engine::Image> _iconImage;
  std::shared_ptr<Items::ItemsManager> _itemsManager;
};

}  // namespace Implementations::InventoryUI
