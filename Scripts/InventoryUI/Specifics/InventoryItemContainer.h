#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::InventoryUI {

/// One row of the inventory list: its child views show the owned item it is given.
/// Content: the container's fields.
class InventoryItemContainer : public UI::BaseDataContainer {
 public:
  static constexpr std::string_view kTypeName = "Implementations.InventoryUI.InventoryItemContainer, Game";
  using RegisteredBases = Engine::BasesOf<InventoryItemContainer, UI::BaseDataContainer>;
};

}  // namespace Implementations::InventoryUI
