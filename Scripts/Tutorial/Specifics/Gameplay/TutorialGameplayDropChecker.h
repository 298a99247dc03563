#pragma once

#include <cstddef>
#include <map>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Gameplay {
class GameplayManager;
}
namespace Implementations::Levels {
class GameplayDrop;
}

namespace Implementations::Tutorial {

class HighlightController;

/// The left-drop reminder: once activated, every drop that lands starts its own check.
/// When the drop is still lying after "_checkTimer" seconds of play (scaled time, so a
/// stopped game holds it; the check also waits for a going, unpaused run) and the player
/// has not selected it (`SelectedEffectAttribute` under `EffectsTag`), it is highlighted.
/// A drop collected before its check ends cancels that check; a drop landing twice while
/// its check runs keeps the one check. Disabling (or unloading) cancels every pending check.
/// Content: "_highlightController", "_checkTimer" (seconds).
class TutorialGameplayDropChecker : public Engine::Registered<TutorialGameplayDropChecker, Engine::Component>,
                                    public Engine::Injectable<TutorialGameplayDropChecker> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialGameplayDropChecker, Game";

  void Construct(Events::EventsManager& eventsManager, Gameplay::GameplayManager& gameplayManager);

  void SetHighlightController(HighlightController* highlight);
  void SetCheckTimer(float seconds) { _checkTimer = seconds; }
  HighlightController* Highlight() const;
  /// Starts following the drops' landings and collections; a second call does nothing.
  void Activate();
  /// True while `drop` has a pending check.
  bool IsChecking(const Levels::GameplayDrop* drop) const { return _activeDrops.contains(drop); }
  /// The number of pending checks.
  std::size_t PendingChecks() const { return _activeDrops.size(); }

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Check {
    Engine::ComponentHandle<Levels::GameplayDrop> drop;
    Engine::CancellationSource source;
    unsigned serial = 0;  // tells a check of a reused pickup from an older one
  };

  void OnDropDropped(Levels::GameplayDrop* drop);
  void OnDropReceived(Levels::GameplayDrop* drop);
  Engine::Task<> RunCheck(const Levels::GameplayDrop* key, unsigned serial, Engine::CancellationToken token);
  bool IsCurrent(const Levels::GameplayDrop* key, unsigned serial) const;
  void CancelAll();

  Engine::ComponentHandle<HighlightController> _highlightController;
  float _checkTimer = 5.0f;

  Events::EventsManager* _eventsManager = nullptr;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  std::map<const Levels::GameplayDrop*, Check> _activeDrops;  // each lying drop's pending check
  unsigned _serial = 0;
  Engine::SubscriptionToken _droppedToken, _receivedToken;
};

}  // namespace Implementations::Tutorial
