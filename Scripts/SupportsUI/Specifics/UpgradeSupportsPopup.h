#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"
#include "UI/Specifics/Views/BaseDataContainer.h"
#include "UI/Specifics/Views/PopupButtons.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Gear {
class SupportsUpgradeManager;
}
namespace Implementations::Items {
class ItemsManager;
}
namespace Implementations::UI {
class UiManager;
}
namespace Implementations::Units {
class UnitsManager;
}

namespace Implementations::SupportsUI {

class UpgradeSupportSlot;

/// The support upgrade popup (layer 10): the support's card, its power now (modifier x power)
/// and the gain of the next level (halves to even, hidden at the highest level), the unlock
/// rows, and the level-up button with the soft price ("LVL UP", interactable while an upgrade
/// is possible; "MAX", locked and without a price at the highest level). A level-up tap buys
/// one level, however often it is tapped while the purchase runs, and refreshes the popup;
/// close raises `SupportCardUpgradeClosedEvent` and hides the popup. Content: the container's
/// fields, "_closeButton", "_levelUpButton" (engine buttons), "_supportCard", "_statText",
/// "_modifiedStatText", "_priceText", "_levelUpText", "_plusText", "_priceContainer",
/// "_upgradeSupportSlots".
class UpgradeSupportsPopup
    : public Engine::Injectable<UpgradeSupportsPopup, Engine::Registered<UpgradeSupportsPopup, UI::BaseDataContainer>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.SupportsUI.UpgradeSupportsPopup, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager, std::shared_ptr<Items::ItemsManager> itemsManager,
                 std::shared_ptr<Units::UnitsManager> unitsManager, std::shared_ptr<Events::EventsManager> eventsManager,
                 std::shared_ptr<Gear::SupportsUpgradeManager> supportsUpgradeManager);

  /// Shows the support item `data`: its card, stats, unlock rows and button.
  void Initialize(std::shared_ptr<Fundamentals::IData> data) override;
  void UpdateStatsText();
  void UpdateUpgradeSupportSlots();
  Engine::Task<> UpdateUpgradeButton();
  /// Buys one level; true when it rose.
  Engine::Task<bool> TryUpgrade();

  void LevelUpClickHandler();
  void CloseClickHandler();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> LevelUp();
  std::string DataId() const;
  float Power() const;

  Engine::ComponentHandle<Engine::Button> _closeButton, _levelUpButton;
  Engine::ComponentHandle<UI::BaseDataContainer> _supportCard;
  Engine::ComponentHandle<Engine::Text> _statText, _modifiedStatText, _priceText, _levelUpText;
  Engine::ObjectHandle _plusText, _priceContainer;
  std::vector<Engine::ComponentHandle<UpgradeSupportSlot>> _upgradeSupportSlots;
  std::shared_ptr<UI::UiManager> _uiManager;
  std::shared_ptr<Items::ItemsManager> _itemsManager;
  std::shared_ptr<Units::UnitsManager> _unitsManager;
  std::shared_ptr<Events::EventsManager> _eventsManager;
  std::shared_ptr<Gear::SupportsUpgradeManager> _supportsUpgradeManager;
  UI::PopupButtons _buttons;
  UI::InFlightGuard _upgrading;
};

}  // namespace Implementations::SupportsUI
