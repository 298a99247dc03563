/*
 * Stands in for a player at the level-up screen by picking a random card. Show stores the receiver
 * and token and pauses the clock, so it must precede Initialize, which starts the pick. Both the
 * pick and an empty deal end in Close.
 */
#include "Skills/Basics/HeadlessLevelupScreen.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Skills/Basics/IGameplayClock.h"
#include "Skills/Basics/IGameplayRun.h"

namespace Implementations::Skills {

HeadlessLevelupScreen::HeadlessLevelupScreen(IGameplayRun& run, IGameplayClock& clock,
                                             Events::EventsManager& eventsManager)
    : _run(&run), _clock(&clock), _eventsManager(&eventsManager) {}

void HeadlessLevelupScreen::Show(IGachaReceiver& receiver, Engine::CancellationToken token) {
  _receiver = &receiver;
  _token = std::move(token);
  ++_shownCount;
  _clock->Pause();
}

void HeadlessLevelupScreen::Initialize(const std::vector<std::shared_ptr<SkillInfo>>& selection) {
  if (selection.empty()) {
    // No card to pick: close at once rather than leave the run paused.
    Close();
    return;
  }
  // The index relies on the upper bound of Range being exclusive.
  const int index = Engine::Random::Range(0, static_cast<int>(selection.size()));
  Pick(selection[static_cast<std::size_t>(index)], selection.size(), _token).Forget();
}

// The parameters are taken by value so that the coroutine holds its own copies after Initialize
// has returned.
Engine::Task<> HeadlessLevelupScreen::Pick(std::shared_ptr<SkillInfo> pick, std::size_t offered,
                                           Engine::CancellationToken token) {
  co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  Engine::Log::Info("Level-up draw {}: picked {} of {} skills offered", _shownCount, pick->Id(), offered);
  if (_receiver != nullptr) _receiver->ReceiveChosenData(pick);
  Close();
}

// Unpausing comes last because LoadGachaState waits on the pause flag: a waiting draw should find
// the clock running and the closing event already fired.
void HeadlessLevelupScreen::Close() {
  _receiver = nullptr;
  _clock->Resume();
  _eventsManager->Fire(Events::OnLevelUpScreenClosed{});
  _run->UnpauseGameplay();
}

}  // namespace Implementations::Skills
