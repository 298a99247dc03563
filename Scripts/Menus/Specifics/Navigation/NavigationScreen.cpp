/*
 * Runs the menu's tab bar and the upgrade mark on it. A click on a tab goes to SelectTab, which
 * changes the button states first, then waits for the tab's screen and finally hides the screens
 * of the other tabs. The selection has no field of its own: it lives in the button states, which
 * SelectedTab reads back. The mark is recomputed by UpdateIndicatorIcon, started from OnEnable and
 * from the service events that SubscribeIndicator listens to. OnDisable undoes the subscriptions
 * made by OnEnable and makes refreshes still waiting void.
 */
#include "Menus/Specifics/Navigation/NavigationScreen.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/UiElement.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::Menus {

void NavigationScreen::Construct(std::shared_ptr<UI::UiManager> uiManager, Engine::Resolver& resolver) {
  _uiManager = std::move(uiManager);
  // A service the resolver does not find leaves its weak pointer empty, and the later lock() calls
  // then skip whatever depends on it.
  SetUpgradeServices(resolver.TryResolve<Gear::IEquipmentsManager>(), resolver.TryResolve<Inventories::InventoriesManager>(),
                     resolver.TryResolve<Gear::EquipmentsUpgradeManager>());
}

void NavigationScreen::SetUpgradeServices(std::shared_ptr<Gear::IEquipmentsManager> equipmentsManager,
                                          std::shared_ptr<Inventories::InventoriesManager> inventoriesManager,
                                          std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager) {
  // This only stores the services. Listening to their events starts in SubscribeIndicator, which
  // OnEnable calls.
  _equipmentsManager = std::move(equipmentsManager);
  _inventoriesManager = std::move(inventoriesManager);
  _equipmentsUpgradeManager = std::move(equipmentsUpgradeManager);
}

Engine::Task<> NavigationScreen::UpdateIndicatorIcon() {
  // Each refresh takes its own number. If one holds 5 and a second starts and takes 6, the first
  // finds 5 != 6 after its next wait and leaves the icon alone.
  const int generation = ++_indicatorGeneration;
  // Locked once for the whole refresh, so both services stay alive across the waits below.
  const auto equipments = _equipmentsManager.lock();
  const auto upgrades = _equipmentsUpgradeManager.lock();
  bool canUpgrade = false;
  if (equipments && upgrades) {
    for (const std::shared_ptr<Items::Item>& item : equipments->GetEquippedItems()) {
      const bool answer = co_await upgrades->CanUpgrade(item);
      if (generation != _indicatorGeneration) co_return;  // a later refresh decides
      // The answers are combined with "or": false, true, false gives true. With no equipped items
      // the loop never runs and the mark is hidden.
      canUpgrade = canUpgrade || answer;
    }
  }
  Engine::GameObject* icon = _indicatorIcon.Get();
  // An icon already in the wanted state is left as it is, which also keeps the log to real
  // changes.
  if (icon == nullptr || icon->ActiveSelf() == canUpgrade) co_return;
  icon->SetActive(canUpgrade);
  Engine::Log::Info("The navigation bar's upgrade mark is {}", canUpgrade ? "shown" : "hidden");
}

void NavigationScreen::SubscribeIndicator() {
  if (const auto upgrades = _equipmentsUpgradeManager.lock(); upgrades && !_upgradedToken)
    _upgradedToken = upgrades->OnUpgraded.Subscribe([this] { UpdateIndicatorIcon().Forget(); });
  if (const auto equipments = _equipmentsManager.lock(); equipments && !_equippedToken)
    _equippedToken = equipments->OnItemEquipped.Subscribe([this](Gear::EquipmentAttribute&) { UpdateIndicatorIcon().Forget(); });
  if (const auto inventories = _inventoriesManager.lock(); inventories && !_itemAddedToken)
    _itemAddedToken = inventories->OnItemAddedByDataId.Subscribe([this](const std::string&, const std::string& id, int) {
      // This event fires for other items too; only ids listed in kIndicatorItems start a refresh.
      if (std::ranges::find(kIndicatorItems, id) != std::end(kIndicatorItems)) UpdateIndicatorIcon().Forget();
    });
}

void NavigationScreen::UnsubscribeIndicator() {
  if (const auto upgrades = _equipmentsUpgradeManager.lock(); upgrades && _upgradedToken) upgrades->OnUpgraded.Unsubscribe(_upgradedToken);
  if (const auto equipments = _equipmentsManager.lock(); equipments && _equippedToken) equipments->OnItemEquipped.Unsubscribe(_equippedToken);
  if (const auto inventories = _inventoriesManager.lock(); inventories && _itemAddedToken)
    inventories->OnItemAddedByDataId.Unsubscribe(_itemAddedToken);
  // Tokens are cleared even for a service that has already expired, since SubscribeIndicator
  // subscribes only where the token is empty.
  _upgradedToken = _equippedToken = _itemAddedToken = {};
  ++_indicatorGeneration;  // a refresh still asking ends without effect
}

void NavigationScreen::InitializeButtons() {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button())
      button->SetState(i == 0 ? UI::ButtonState::Active : UI::ButtonState::Unactive);
  _buttonsInitialized = true;
}

Engine::Task<> NavigationScreen::InitializeButtonsAtFrameEnd(Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::EndOfFrame, token);
  // The flag is tested again after the wait, because InitializeButtons is public and may have run
  // in the meantime.
  if (!_buttonsInitialized) InitializeButtons();
}

int NavigationScreen::SelectedTab() const {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button(); button != nullptr && button->GetButtonState() == UI::ButtonState::Active)
      return static_cast<int>(i);
  return -1;
}

Engine::Task<> NavigationScreen::SelectTab(int index) {
  if (index < 0 || index >= static_cast<int>(_tabs.size()) || !_uiManager) co_return;
  UI::Button* selected = _tabs[index].Button();
  // The selected tab is already Active while its screen is still being shown, so a second tap on
  // it during that wait ends here.
  if (selected == nullptr || selected->GetButtonState() == UI::ButtonState::Active) co_return;
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button(); button != nullptr && static_cast<int>(i) != index)
      button->SetState(UI::ButtonState::Unactive);
  selected->SetState(UI::ButtonState::Active);
  Engine::Log::Info("The navigation bar opens the tab {}", _tabs[index].ScreenName());
  // The manager, the tab and the classes to hide are copied before the wait, so the code after it
  // reads no member of the bar.
  const std::shared_ptr<UI::UiManager> uiManager = _uiManager;
  const NavigationTab tab = _tabs[index];
  std::vector<std::type_index> others;
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (static_cast<int>(i) != index && _tabs[i].ScreenClass() != tab.ScreenClass())
      others.push_back(_tabs[i].ScreenClass());
  co_await uiManager->ShowUiElement(tab.ScreenClass(), tab.Layer());
  // Hiding comes after the wait, so the old screens stay up until the new one is there.
  for (const std::type_index& other : others) uiManager->HideAllUiElements(other);
}

void NavigationScreen::OnEnable() {
  AbstractScreen::OnEnable();
  _enabled.Begin();
  // The tab buttons take their authored look when they wake, after this: the selection is
  // set at the end of the frame.
  if (!_buttonsInitialized) InitializeButtonsAtFrameEnd(_enabled.Token()).Forget();
  UpdateIndicatorIcon().Forget();
  SubscribeIndicator();
  // One token per tab, at the same index; a tab without a button keeps the value 0, which
  // OnDisable skips.
  _clickTokens.assign(_tabs.size(), {});
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (UI::Button* button = _tabs[i].Button())
      _clickTokens[i] = button->OnPointerClick.Subscribe([this, i] { SelectTab(static_cast<int>(i)).Forget(); });
}

void NavigationScreen::OnDisable() {
  _enabled.End();
  // Both sizes bound the loop because Tabs() hands out the vector itself, which may have changed
  // length since OnEnable.
  for (std::size_t i = 0; i < _tabs.size() && i < _clickTokens.size(); ++i)
    if (UI::Button* button = _tabs[i].Button(); button != nullptr && _clickTokens[i].value != 0)
      button->OnPointerClick.Unsubscribe(_clickTokens[i]);
  _clickTokens.clear();
  UnsubscribeIndicator();
  AbstractScreen::OnDisable();
}

void NavigationScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_tabs", _tabs);
  archive.Field("_indicatorIcon", _indicatorIcon);
}

}  // namespace Implementations::Menus
