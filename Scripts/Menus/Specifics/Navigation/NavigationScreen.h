#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Menus/Specifics/Navigation/NavigationTab.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Implementations::UI {
class UiManager;
}

namespace Engine {
class Resolver;
}
namespace Implementations::Gear {
class EquipmentsUpgradeManager;
class IEquipmentsManager;
}  // namespace Implementations::Gear
namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Menus {

/// The menu's bottom bar (layer 8): one tab per main screen, each showing its screen class
/// on its layer (7). The selected tab is `Active`, the others `Unactive`; at the end of the
/// frame it is first shown in, the first tab is selected. A tap on a tab not selected selects it, shows its screen and
/// then hides the other tabs' screens; a tap on the selected tab does nothing, so a screen
/// is never shown twice. Content: the screen's fields, "_tabs" (tab records, the first is
/// the main menu's), "_indicatorIcon" (the upgrade mark, optional).
///
/// The upgrade mark shows exactly while some equipped item can be upgraded (asked of each
/// equipped item in turn; hidden when nothing is worn). It is refreshed when the bar is
/// enabled, after an upgrade, after an equip, and when Bucks or a scroll arrive; of
/// overlapping refreshes the latest decides.
class NavigationScreen
    : public Engine::Injectable<NavigationScreen, Engine::Registered<NavigationScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.NavigationScreen, Game";

  static constexpr const char* kIndicatorItems[] = {"Bucks", "Armor Scroll", "Weapon Scroll", "Hat Scroll", "Bag Scroll"};

  /// Takes the UI manager and, from `resolver`, the worn items, the inventories and the
  /// equipment upgrades the upgrade mark asks; without them the mark stays off.
  void Construct(std::shared_ptr<UI::UiManager> uiManager, Engine::Resolver& resolver);
  void SetUpgradeServices(std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                          std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                          std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager);

  /// Selects the first tab and clears the others.
  void InitializeButtons();
  /// The tap on tab `index`; completes once its screen is shown.
  Engine::Task<> SelectTab(int index);
  /// The selected tab, or -1.
  int SelectedTab() const;

  std::vector<NavigationTab>& Tabs() { return _tabs; }
  /// Shows the upgrade mark exactly when an equipped item can be upgraded; completes once decided.
  Engine::Task<> UpdateIndicatorIcon();
  void SetIndicatorIcon(Engine::ObjectHandle icon) { _indicatorIcon = icon; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> InitializeButtonsAtFrameEnd(Engine::CancellationToken token);

  void SubscribeIndicator();
  void UnsubscribeIndicator();

  std::shared_ptr<UI::UiManager> _uiManager;
  // Held weakly: a bar still pooled when the run's services end keeps none of them alive.
  std::weak_ptr<Gear::IEquipmentsManager> _equipmentsManager;
  std::weak_ptr<Inventories::InventoriesManager> _inventoriesManager;
  std::weak_ptr<Gear::EquipmentsUpgradeManager> _equipmentsUpgradeManager;
  std::vector<NavigationTab> _tabs;
  Engine::ObjectHandle _indicatorIcon;
  Engine::SubscriptionToken _upgradedToken, _equippedToken, _itemAddedToken;
  int _indicatorGeneration = 0;
  std::vector<Engine::SubscriptionToken> _clickTokens;
  Engine::ScopedCancellation _enabled;
  bool _buttonsInitialized = false;
};

}  // namespace Implementations::Menus
