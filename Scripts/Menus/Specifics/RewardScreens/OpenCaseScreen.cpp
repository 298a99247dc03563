/*
 * Plays the opening of a case and clears the view of the scene while the screen is enabled.
 * `Initialize` wraps the reward status in shared data for the steps controller, and `Close` stops
 * the steps and asks the UI manager to hide the screen. The canvases are tied to enabling and
 * disabling, not to `Close`, so they come back however the screen is disabled.
 */
#include "Menus/Specifics/RewardScreens/OpenCaseScreen.h"

#include <algorithm>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Menus/Basics/CaseRewardsData.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/BehavioursController.h"
#include "UI/Specifics/UiContainer.h"

namespace Implementations::Menus {

void OpenCaseScreen::Construct(std::shared_ptr<UI::UiManager> uiManager) { _uiManager = std::move(uiManager); }

void OpenCaseScreen::Initialize(const Rewards::CaseRewardStatus& rewardStatus) {
  const auto data = std::make_shared<CaseRewardsData>(rewardStatus);
  Engine::Log::Info("The case screen opens \"{}\" with {} item rewards", rewardStatus.CaseId,
                    data->ItemRewards().size());
  if (UI::BehavioursController* controller = _behavioursController.Get()) {
    // The steps get their data before they start.
    controller->Initialize(data);
    controller->Execute();
  }
}

void OpenCaseScreen::Close() {
  if (UI::BehavioursController* controller = _behavioursController.Get(); controller && controller->IsRunning())
    controller->Interrupt();
  if (_uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

// Passing false turns the listed canvases off and records them; passing true turns on just the
// recorded ones and empties the record.
void OpenCaseScreen::ShowHiddenLayers(bool show) {
  if (show) {
    for (const auto& handle : _hiddenCanvases)
      if (Engine::Canvas* canvas = handle.Get()) canvas->SetEnabled(true);
    _hiddenCanvases.clear();
    return;
  }
  // Hiding needs the manager, so `Construct` has to run before `OnEnable` for layers to be hidden.
  if (!_uiManager) return;
  for (UI::UiContainer* container : _uiManager->Containers()) {
    if (container == nullptr) continue;
    const bool listed = std::find(_hiddenLayers.begin(), _hiddenLayers.end(), container->LayerOrder()) != _hiddenLayers.end();
    Engine::Canvas* canvas = container->GetGameObject().GetComponent<Engine::Canvas>();
    // A canvas that is already off is not recorded, so restoring cannot turn it on. With layers
    // {2, 5} listed and 5 already off, only 2 is hidden and later shown.
    if (!listed || canvas == nullptr || !canvas->Enabled()) continue;
    canvas->SetEnabled(false);
    _hiddenCanvases.emplace_back(canvas);
  }
}

void OpenCaseScreen::OnEnable() {
  AbstractScreen::OnEnable();
  ShowHiddenLayers(false);
  if (Engine::Button* close = _closeButton.Get(); close != nullptr && _closeToken.value == 0)
    _closeToken = close->OnClick.Subscribe([this] { Close(); });
}

void OpenCaseScreen::OnDisable() {
  if (Engine::Button* close = _closeButton.Get(); close != nullptr && _closeToken.value != 0)
    close->OnClick.Unsubscribe(_closeToken);
  _closeToken = {};
  ShowHiddenLayers(true);
  AbstractScreen::OnDisable();
}

void OpenCaseScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_behavioursController", _behavioursController);
  archive.Field("_closeButton", _closeButton);
  archive.Field("_hiddenLayers", _hiddenLayers);
}

}  // namespace Implementations::Menus
