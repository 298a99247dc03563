#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Skills/Basics/ILevelupScreen.h"

namespace Implementations::Gameplay {
struct LevelRunOptions;
}
namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Skills {
class IGameplayClock;
class IGameplayRun;
class UpgradeGameplayManager;
}  // namespace Implementations::Skills
namespace Implementations::UI {
class IUiManager;
}

namespace Implementations::GameplayUI {

class LevelupScreen;

/// The level-up choice as the draw uses it. Opening it pauses the level clock; the dealt
/// skills are shown as cards on `LevelupScreen` (layer 10), and the first card picked (a
/// tap on its apply button) carries out the pick: the skill goes to the draw, the clock
/// resumes, the screen is hidden, `OnLevelUpScreenClosed` is fired and the run is
/// unpaused. Later picks of the same showing are ignored, so a double tap never merges two
/// skills. With automatic picks (runs without a window) the card is chosen with the run's
/// seeded random source when the cards are dealt and tapped one frame later, through the
/// same path as a player's tap. When the screen cannot be shown, the choice is made as an
/// automatic one (the first card in a window), so the run never stays paused.
class LevelupScreenPresenter : public Skills::ILevelupScreen {
 public:
  /// Reads whether picks are automatic from the run's level-run options.
  void Construct(std::shared_ptr<UI::IUiManager> uiManager, Skills::IGameplayRun& run, Skills::IGameplayClock& clock,
                 Events::EventsManager& eventsManager, Skills::UpgradeGameplayManager& upgrades,
                 const Gameplay::LevelRunOptions& options);

  void SetAutoPick(bool autoPick) { _autoPick = autoPick; }

  void Show(Skills::IGachaReceiver& receiver, Engine::CancellationToken token) override;
  void Initialize(const std::vector<std::shared_ptr<Skills::SkillInfo>>& selection) override;

  /// Hands a picked skill on (the cards' click handler); ignored unless a choice is open.
  void OnApplySkillClicked(const std::shared_ptr<Skills::SkillInfo>& skill);

  bool IsOpen() const { return _open; }
  /// The screen of the open choice, or an empty handle.
  Engine::ComponentHandle<LevelupScreen> Screen() const { return _screen; }

 private:
  Engine::Task<> Present(std::vector<std::shared_ptr<Skills::SkillInfo>> selection, int deal,
                         Engine::CancellationToken token);
  Engine::Task<> AutoPick(std::shared_ptr<Skills::SkillInfo> skill, std::size_t index, int deal,
                          Engine::CancellationToken token);
  void ListenToCards(bool listen);
  void Close();
  void OnRunEnded();

  std::shared_ptr<UI::IUiManager> _uiManager;
  Skills::IGameplayRun* _run = nullptr;
  Skills::IGameplayClock* _clock = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  Skills::UpgradeGameplayManager* _upgrades = nullptr;
  Skills::IGachaReceiver* _receiver = nullptr;  // the receiver of the open choice
  Engine::CancellationToken _token;
  Engine::ComponentHandle<LevelupScreen> _screen;
  std::vector<Engine::SubscriptionToken> _cardTokens;
  bool _autoPick = false;
  bool _open = false;
  std::size_t _offered = 0;
  int _dealCount = 0;     // deals made, so a late screen or pick of an earlier deal stands aside
  int _shownCount = 0;    // choices opened since start-up, for the log
  int _levelInRun = 1;    // the level the next choice shows minus one; back to 1 when a run ends
};

}  // namespace Implementations::GameplayUI
