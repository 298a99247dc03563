/*
 * Adds the four component classes of the supports UI to a type registry, on top of the general UI
 * types.
 */
#include "SupportsUI/Installers/SupportsUITypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Events/Basics/EventsManager.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "SupportsUI/Specifics/MainMenuSupportsPanel.h"
#include "SupportsUI/Specifics/SupportCard.h"
#include "SupportsUI/Specifics/UpgradeSupportSlot.h"
#include "SupportsUI/Specifics/UpgradeSupportsPopup.h"
#include "UI/Basics/UiManager.h"
#include "UI/Installers/UiTypes.h"
#include "Units/Basics/UnitsManager.h"

namespace Implementations::SupportsUI {

void RegisterSupportsUITypes(Engine::TypeRegistry& registry) {
  // Registering the UI types here means a caller needs only this one call to get both sets.
  UI::RegisterUiTypes(registry);
  // A new component of this module has to join this list to be registered with the others.
  Engine::RegisterTypes<SupportCard, UpgradeSupportSlot, UpgradeSupportsPopup, MainMenuSupportsPanel>(registry);
}

}  // namespace Implementations::SupportsUI
