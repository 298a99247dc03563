#pragma once

#include <memory>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Skills/Basics/ILevelupScreen.h"

namespace Implementations::Events {
class EventsManager;
}

namespace Implementations::Skills {

class IGameplayClock;
class IGameplayRun;

/// The level-up screen of a run without a window. Opening it pauses the level clock;
/// one frame after the cards are dealt it picks one with the run's seeded random source
/// and carries out the screen's pick protocol: the pick goes to the receiver, the clock
/// resumes, `OnLevelUpScreenClosed` is fired and the run is unpaused. An empty deal closes
/// the screen at once.
class HeadlessLevelupScreen : public ILevelupScreen {
 public:
  /// The three must outlive the screen.
  HeadlessLevelupScreen(IGameplayRun& run, IGameplayClock& clock, Events::EventsManager& eventsManager);

  void Show(IGachaReceiver& receiver, Engine::CancellationToken token) override;
  void Initialize(const std::vector<std::shared_ptr<SkillInfo>>& selection) override;

  /// How many times the screen has been opened (the level it shows, counted from 1).
  int ShownCount() const { return _shownCount; }

 private:
  /// Resumes the clock, fires `OnLevelUpScreenClosed` and unpauses the run.
  void Close();
  Engine::Task<> Pick(std::shared_ptr<SkillInfo> pick, std::size_t offered, Engine::CancellationToken token);

  IGameplayRun* _run;
  IGameplayClock* _clock;
  Events::EventsManager* _eventsManager;
  IGachaReceiver* _receiver = nullptr;  // the receiver of the open draw
  Engine::CancellationToken _token;
  int _shownCount = 0;
};

}  // namespace Implementations::Skills
