#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Rewards/Basics/RewardRecords.h"
#include "UI/Specifics/Views/AbstractScreen.h"

namespace Engine {
class Button;
class Canvas;
}
namespace Implementations::UI {
class BehavioursController;
class UiManager;
}  // namespace Implementations::UI

namespace Implementations::Menus {

/// The case-opening screen of a bought case (layer 9): `Initialize` hands the opened case
/// (its id and rewards) to the authored steps and starts them without waiting (the case
/// model opens, the reward cards are laid out). The close button, when there is one, ends
/// the steps still running and hides the screen. While it is shown the canvases of
/// `_hiddenLayers` are not drawn (their screens stay as they are), so the case model in the
/// scene shows through. Content: the screen's fields, "_behavioursController",
/// "_closeButton" (an engine button, optional), "_hiddenLayers" (UI layers, default none).
class OpenCaseScreen
    : public Engine::Injectable<OpenCaseScreen, Engine::Registered<OpenCaseScreen, UI::AbstractScreen>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Menus.OpenCaseScreen, Game";

  void Construct(std::shared_ptr<UI::UiManager> uiManager);
  void Initialize(const Rewards::CaseRewardStatus& rewardStatus);
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<UI::UiManager> _uiManager;
  Engine::ComponentHandle<UI::BehavioursController> _behavioursController;
  Engine::ComponentHandle<Engine::Button> _closeButton;
  void ShowHiddenLayers(bool show);

  Engine::SubscriptionToken _closeToken;
  std::vector<int> _hiddenLayers;
  std::vector<Engine::ComponentHandle<Engine::Canvas>> _hiddenCanvases;
};

}  // namespace Implementations::Menus
