#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Text;
}
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Gear {
class SupportsUpgradeManager;
}
namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Items {
class ItemsManager;
}
namespace Implementations::Units {
class UnitsManager;
}

namespace Implementations::SupportsUI {

class SupportCard;

/// The supports panel of the main menu: one card per support item (a card whose support is
/// not owned keeps its empty look) and the total support power (the sum of each owned
/// support's modifier x power, truncated). The cards are refreshed whenever the panel is
/// enabled and when a case's rewards are taken; the power total when the upgrade popup closes.
/// Content: "_supportCardsViews" (the cards, each naming its support item), "_powerText"
/// (optional).
class MainMenuSupportsPanel : public Engine::Registered<MainMenuSupportsPanel, Engine::Component>,
                              public Engine::Injectable<MainMenuSupportsPanel> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.SupportsUI.MainMenuSupportsPanel, Game";

  void Construct(std::shared_ptr<Items::ItemsManager> itemsManager, std::shared_ptr<Units::UnitsManager> unitsManager,
                 std::shared_ptr<Events::EventsManager> eventsManager,
                 Inventories::InventoriesManager& inventoriesManager,
                 std::shared_ptr<Gear::SupportsUpgradeManager> supportsUpgradeManager);

  /// Empties every card, then fills the card of each owned support item.
  void UpdateCards();
  /// Writes the total support power.
  void UpdatePowerText();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Engine::ComponentHandle<SupportCard>> _supportCardsViews;
  Engine::ComponentHandle<Engine::Text> _powerText;
  std::shared_ptr<Items::ItemsManager> _itemsManager;
  std::shared_ptr<Units::UnitsManager> _unitsManager;
  std::shared_ptr<Events::EventsManager> _eventsManager;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;  // the run's, kept without owning it
  std::shared_ptr<Gear::SupportsUpgradeManager> _supportsUpgradeManager;
  Engine::SubscriptionToken _caseToken, _closedToken;
};

}  // namespace Implementations::SupportsUI
