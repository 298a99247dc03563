#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Menus/Specifics/Navigation/NavigationTab.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Implementations::UI {
class UiManager;
}

namespace Implementations::Menus {

/// The menu's bottom bar (layer 8): one tab per main screen, each showing its screen class
/// on its layer (7). The selected tab is `Active`, the others `Unactive`; at the end of the
/// frame it is first shown in, the first tab is selected. A tap on a tab not selected selects it, shows its screen and
/// then hides the other tabs' screens; a tap on the selected tab does nothing, so a screen
/// is never shown twice. Content: the screen's fields, "_tabs" (tab records, the first is
/// the main menu's).
class NavigationScreen : public Engine::Injectable<NavigationScreen, UI::AbstractScreen> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.NavigationScreen, Game";
  using RegisteredBases = Engine::BasesOf<NavigationScreen, UI::AbstractScreen>;

  void Construct(std::shared_ptr<UI::UiManager> uiManager);

  /// Selects the first tab and clears the others.
  void InitializeButtons();
  /// The tap on tab `index`; completes once its screen is shown.
  Engine::Task<> SelectTab(int index);
  /// The selected tab, or -1.
  int SelectedTab() const;

  std::vector<NavigationTab>& Tabs() { return _tabs; }

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> InitializeButtonsAtFrameEnd(Engine::CancellationToken token);

  std::shared_ptr<UI::UiManager> _uiManager;
  std::vector<NavigationTab> _tabs;
  std::vector<Engine::SubscriptionToken> _clickTokens;
  Engine::ScopedCancellation _enabled;
  bool _buttonsInitialized = false;
};

}  // namespace Implementations::Menus
