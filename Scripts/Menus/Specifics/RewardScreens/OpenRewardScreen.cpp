/*
 * Runs a reward screen through three states: idle, opened and closing. `_opened` and `_closing`
 * allow one open and one close per enable, and `OnEnable` resets both so the screen can be reused.
 * The close handler is subscribed only by `TryOpenCase`, which keeps the order open, then close.
 * `SetRewards` fills the cards independently of these states.
 */
#include "Menus/Specifics/RewardScreens/OpenRewardScreen.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Events/Basics/EventsManager.h"
#include "Menus/Basics/MenuEvents.h"
#include "UI/Basics/RewardsMerge.h"
#include "UI/Basics/UiManager.h"
#include "UI/Specifics/Views/BaseDataContainer.h"

namespace Implementations::Menus {

void OpenRewardScreen::Construct(std::shared_ptr<UI::UiManager> uiManager, Events::EventsManager& eventsManager) {
  _uiManager = std::move(uiManager);
  _eventsManager = &eventsManager;
}

void OpenRewardScreen::SetTrigger(const char* trigger) {
  if (Engine::Animator* animator = _openRewrdScreenAnimator.Get()) animator->SetTrigger(trigger);
}

void OpenRewardScreen::SetButtonVisible(const Engine::ComponentHandle<Engine::Button>& button, bool visible) {
  if (Engine::Button* found = button.Get()) found->GetGameObject().SetActive(visible);
}

void OpenRewardScreen::OnEnable() {
  AbstractScreen::OnEnable();
  // Starts the scope whose token the delay in `ClosePanel` waits on; `OnDisable` ends it, so a
  // pending close is tied to this showing.
  _enabled.Begin();
  _opened = false;
  _closing = false;
  SetTrigger(IdleAnimation);
  if (Engine::Button* open = _openButton.Get(); open != nullptr && _openToken.value == 0)
    _openToken = open->OnClick.Subscribe([this] { TryOpenCase(); });
  if (Engine::Image* image = _caseImage.Get(); image != nullptr && !_caseSprites.empty())
    image->SetSprite(_caseSprites[0]);
  SetButtonVisible(_openButton, true);
  // The close button is visible from the start, but a press does nothing until `TryOpenCase`
  // subscribes its handler.
  SetButtonVisible(_closeButton, true);
}

void OpenRewardScreen::OnDisable() {
  _enabled.End();
  if (Engine::Button* open = _openButton.Get(); open != nullptr && _openToken.value != 0)
    open->OnClick.Unsubscribe(_openToken);
  // The close token is set only if the case was opened and `ClosePanel` has not yet dropped it.
  if (Engine::Button* close = _closeButton.Get(); close != nullptr && _closeToken.value != 0)
    close->OnClick.Unsubscribe(_closeToken);
  _openToken = _closeToken = {};
  AbstractScreen::OnDisable();
}

void OpenRewardScreen::TryOpenCase() {
  if (_opened) return;
  _opened = true;
  SetButtonVisible(_openButton, false);
  // Index 1 is the opened picture; with fewer than two sprites the image keeps what it shows.
  if (Engine::Image* image = _caseImage.Get(); image != nullptr && _caseSprites.size() > 1)
    image->SetSprite(_caseSprites[1]);
  if (Engine::Button* close = _closeButton.Get(); close != nullptr && _closeToken.value == 0)
    _closeToken = close->OnClick.Subscribe([this] { ClosePanel().Forget(); });
  if (Engine::Button* open = _openButton.Get(); open != nullptr && _openToken.value != 0)
    open->OnClick.Unsubscribe(_openToken);
  _openToken = {};
  SetTrigger(OpenAnimation);
  Engine::Log::Info("The reward case is opened");
}

Engine::Task<> OpenRewardScreen::ClosePanel() {
  // The flags also guard direct calls, which do not pass through the button: closing before
  // opening, or twice, ends here.
  if (!_opened || _closing) co_return;
  _closing = true;
  SetButtonVisible(_closeButton, false);
  SetTrigger(CloseAnimation);
  if (Engine::Button* close = _closeButton.Get(); close != nullptr && _closeToken.value != 0)
    close->OnClick.Unsubscribe(_closeToken);
  _closeToken = {};
  Engine::Log::Info("The reward screen closes: the case is taken");
  // The event fires before the wait, so listeners hear of the taken case even if the screen is
  // disabled during the delay.
  if (_eventsManager != nullptr) _eventsManager->Fire(TakeCaseEvent{});
  // The screen can be destroyed during the delay; the handle is checked first so that `_uiManager`
  // is not read from a dead object.
  const Engine::ComponentHandle<OpenRewardScreen> self(this);
  co_await Engine::Delay(kCloseDelaySeconds, _enabled.Token());
  if (self.Get() != nullptr && _uiManager) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(this));
}

void OpenRewardScreen::SetRewards(const std::vector<std::shared_ptr<Services::Rewards::IReward>>& rewards) {
  // Rewards of other types are dropped here, so they reach neither the cards nor `Rewards()`.
  std::vector<std::shared_ptr<Rewards::ItemReward>> items;
  for (const auto& reward : rewards)
    if (auto item = std::dynamic_pointer_cast<Rewards::ItemReward>(reward)) items.push_back(item);
  _rewards = UI::MergeItemRewards(items);
  // Every card is hidden first, so a shorter list leaves no card from an earlier call: after three
  // rewards, a call with one shows only card 0.
  for (const auto& view : _rewardViews)
    if (UI::BaseDataContainer* card = view.Get()) card->GetGameObject().SetActive(false);
  std::string listed;
  // The shorter of the two lists sets the end. An empty card slot skips the reward at its index,
  // which is then missing from the log line too.
  for (std::size_t i = 0; i < _rewardViews.size() && i < _rewards.size(); ++i) {
    UI::BaseDataContainer* card = _rewardViews[i].Get();
    if (card == nullptr) continue;
    card->GetGameObject().SetActive(true);
    card->Initialize(_rewards[i]);
    listed += (listed.empty() ? "" : ", ") + _rewards[i]->ItemId() + " +" + std::to_string(_rewards[i]->Amount());
  }
  Engine::Log::Info("The reward screen shows: {}", listed.empty() ? std::string("nothing") : listed);
}

void OpenRewardScreen::Serialize(Engine::JsonArchive& archive) {
  AbstractScreen::Serialize(archive);
  archive.Field("_openRewrdScreenAnimator", _openRewrdScreenAnimator);
  archive.Field("_openButton", _openButton);
  archive.Field("_closeButton", _closeButton);
  archive.Field("_caseImage", _caseImage);
  archive.Field("_caseSprites", _caseSprites);
  archive.Field("_rewardViews", _rewardViews);
}

}  // namespace Implementations::Menus
