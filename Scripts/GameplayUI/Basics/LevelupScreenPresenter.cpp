/*
 * Carries one skill choice from opening to closing: Show opens it and pauses the clock, Initialize
 * deals the cards, and a pick or an empty deal closes it. Show has to come first, since the deal's
 * coroutines stop when no choice is open. Presenting and automatic picking run as separate
 * coroutines that may resume after the choice has ended, so both compare their deal number with
 * the latest one. Picks by hand and automatic ones meet in OnApplySkillClicked, which accepts the
 * first and drops the rest.
 */
#include "GameplayUI/Basics/LevelupScreenPresenter.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Basics/LevelRunOptions.h"
#include "GameplayUI/Specifics/LevelupScreen.h"
#include "Skills/Basics/IGameplayClock.h"
#include "Skills/Basics/IGameplayRun.h"
#include "Skills/Basics/UpgradeGameplayData.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::GameplayUI {

namespace {
// The layer of the level-up choice, above the HUD and the pause screen.
constexpr int kLevelupLayer = 10;
}  // namespace

void LevelupScreenPresenter::Construct(std::shared_ptr<UI::IUiManager> uiManager, Skills::IGameplayRun& run,
                                       Skills::IGameplayClock& clock, Events::EventsManager& eventsManager,
                                       Skills::UpgradeGameplayManager& upgrades,
                                       const Gameplay::LevelRunOptions& options) {
  _uiManager = std::move(uiManager);
  _run = &run;
  _clock = &clock;
  _eventsManager = &eventsManager;
  _upgrades = &upgrades;
  _autoPick = options.autoPickLevelUps;
  _eventsManager->Subscribe<Events::GameWonEvent>(this, &LevelupScreenPresenter::OnRunEnded);
  _eventsManager->Subscribe<Events::GameLostEvent>(this, &LevelupScreenPresenter::OnRunEnded);
}

// Only the level count goes back. _dealCount runs on, so a late coroutine of the ended run cannot
// match a deal of the next one.
void LevelupScreenPresenter::OnRunEnded() { _levelInRun = 1; }

void LevelupScreenPresenter::Show(Skills::IGachaReceiver& receiver, Engine::CancellationToken token) {
  _receiver = &receiver;
  _token = std::move(token);
  ++_shownCount;
  // Raised before the deal: from its starting value of 1, the first choice of a run is dealt as
  // level 2 and the second as level 3.
  ++_levelInRun;
  _open = true;
  _clock->Pause();
}

void LevelupScreenPresenter::Initialize(const std::vector<std::shared_ptr<Skills::SkillInfo>>& selection) {
  if (selection.empty()) {
    // No card to pick: close at once rather than leave the run paused.
    Close();
    return;
  }
  _offered = selection.size();
  // Counted up before the coroutines get their copy. If deal 5 follows deal 4 within one choice,
  // the coroutines of deal 4 see 4 against 5 and stop.
  ++_dealCount;
  Present(selection, _dealCount, _token).Forget();
  if (!_autoPick) return;
  // The automatic pick draws now and taps one frame later, as a seeded run always has.
  const int index = Engine::Random::Range(0, static_cast<int>(selection.size()));
  AutoPick(selection[static_cast<std::size_t>(index)], static_cast<std::size_t>(index), _dealCount, _token).Forget();
}

// The selection is taken by value because the coroutine outlives the call that started it, and the
// caller's vector may be gone when the screen is up.
Engine::Task<> LevelupScreenPresenter::Present(std::vector<std::shared_ptr<Skills::SkillInfo>> selection, int deal,
                                               Engine::CancellationToken token) {
  Engine::ComponentHandle<LevelupScreen> screen;
  if (_uiManager) screen = co_await _uiManager->ShowUiElement<LevelupScreen>(kLevelupLayer);
  if (!_open || deal != _dealCount) {
    // The choice ended while the screen was coming up.
    if (_uiManager && screen.Get() != nullptr)
      _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(screen.Get()));
    co_return;
  }
  if (screen.Get() == nullptr) {
    if (_autoPick) co_return;  // the automatic pick goes on without cards
    Engine::Log::Warning("The level-up screen cannot be shown; the draw picks the first card");
    co_await Engine::NextFrame(Engine::FramePhase::Update, token);
    OnApplySkillClicked(selection.front());
    co_return;
  }
  _screen = screen;
  std::vector<LevelupScreen::Offer> offers;
  for (const auto& skill : selection) {
    // A skill without next merge data is offered with level 0.
    const auto next = _upgrades->GetNextMergeData(skill->Id());
    offers.push_back({.skill = skill, .nextLevel = next ? next->Level() : 0});
  }
  screen.Get()->ShowHeld(_upgrades->GetCurrentUpgradeDatas());
  screen.Get()->Deal(_levelInRun, offers);
  ListenToCards(true);
}

Engine::Task<> LevelupScreenPresenter::AutoPick(std::shared_ptr<Skills::SkillInfo> skill, std::size_t index, int deal,
                                                Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  if (!_open || deal != _dealCount) co_return;
  LevelupScreen* screen = _screen.Get();
  SkillCard* card = screen != nullptr ? screen->Card(index) : nullptr;
  // The skill is compared as well as the position, since the screen may still hold the cards of an
  // earlier deal, and tapping one of those would pick a different skill.
  if (card != nullptr && card->Skill() == skill)
    card->Tap();  // the path of a player's tap
  else
    OnApplySkillClicked(skill);  // the cards are not up yet
}

// Tokens are matched to cards by position, so a missing card still takes an empty token. With
// cards 0 and 2 present, the list holds a token, an empty one and a token, and index 2 still
// belongs to Card(2).
void LevelupScreenPresenter::ListenToCards(bool listen) {
  LevelupScreen* screen = _screen.Get();
  if (!listen) {
    if (screen != nullptr)
      for (std::size_t i = 0; i < _cardTokens.size(); ++i)
        if (SkillCard* card = screen->Card(i)) card->OnApplyClick.Unsubscribe(_cardTokens[i]);
    _cardTokens.clear();
    return;
  }
  // Drops the earlier subscriptions first, so a second deal on the same screen does not make one
  // tap call the handler twice.
  ListenToCards(false);
  if (screen == nullptr) return;
  for (std::size_t i = 0; i < screen->DealtCount(); ++i) {
    SkillCard* card = screen->Card(i);
    _cardTokens.push_back(card == nullptr ? Engine::SubscriptionToken{}
                                          : card->OnApplyClick.Subscribe([this](const auto& skill) {
                                              OnApplySkillClicked(skill);
                                            }));
  }
}

void LevelupScreenPresenter::OnApplySkillClicked(const std::shared_ptr<Skills::SkillInfo>& skill) {
  if (!_open || !skill) return;
  Engine::Log::Info("Level-up draw {}: picked {} of {} skills offered", _shownCount, skill->Id(), _offered);
  Skills::IGachaReceiver* receiver = _receiver;
  const std::shared_ptr<Skills::SkillInfo> picked = skill;  // the card may be dealt again below
  // The flag goes down and the cards are released before the receiver runs, so a further click
  // arriving during ReceiveChosenData is ignored.
  _open = false;
  ListenToCards(false);
  if (receiver != nullptr) receiver->ReceiveChosenData(picked);
  Close();
}

// Also ends a choice that had no cards, in which case the receiver is not called. Listeners to
// OnLevelUpScreenClosed run after the clock has resumed and the screen handle is cleared, but
// before the run is unpaused.
void LevelupScreenPresenter::Close() {
  _open = false;
  _receiver = nullptr;
  _clock->Resume();
  if (_uiManager && _screen.Get() != nullptr) _uiManager->HideUiElement(Engine::ComponentHandle<Engine::Component>(_screen.Get()));
  _screen = {};
  _eventsManager->Fire(Events::OnLevelUpScreenClosed{});
  _run->UnpauseGameplay();
  Engine::Log::Info("The level-up screen closed; time scale {}", Engine::Time::TimeScale());
}

}  // namespace Implementations::GameplayUI
