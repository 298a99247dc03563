#pragma once

namespace Implementations::InventoryUI {

/// The two orders of the inventory list; the sort button toggles between them.
enum class InventorySortingType { Quality = 0, Class = 1 };

}  // namespace Implementations::InventoryUI
