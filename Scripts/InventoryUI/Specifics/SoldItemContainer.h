#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Engine {
class Text;
}

namespace Implementations::InventoryUI {

/// One row of the sell popup's list: a picture of one kind to sell and its count ("x3").
/// It only displays. Content: the container's fields, "_inventoryItemContainer" (the
/// container that shows the item), "_amounText" (the count label).
class SoldItemContainer : public Engine::Registered<SoldItemContainer, UI::BaseDataContainer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.SoldItemContainer, Game";

  using UI::BaseDataContainer::Initialize;
  /// Shows `data` in the item container and "x{amount}" in the count label.
  void Initialize(std::shared_ptr<Fundamentals::IData> data, int amount);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<UI::BaseDataContainer> _inventoryItemContainer;
  Engine::ComponentHandle<Engine::Text> _amounText;
};

}  // namespace Implementations::InventoryUI
