#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Events/Basics/EventsManager.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::DpsManager {
class DpsManager;
}

namespace Implementations::Gameplay {

/// Runs a level scene's four behaviour lists. On its first frame it initialises every
/// step, runs the start list once (stopping at the first `false`), then repeats the base
/// list front to back until the level ends, looking at the level's cancellation only
/// between steps. The first `GameWonEvent` or `GameLostEvent` cancels the level and runs
/// the win or the lose list, every step awaited in turn and every result ignored; a later
/// end event is ignored, so a run ends once.
///
/// When the end list is over, `LevelFinishedEvent` goes out on the bus.
///
/// A base pass in which no step waited yields one frame (with one warning), so a list
/// without a delay cannot hold the frame loop. Disabling releases every step and cancels
/// the level, so a base list never outlives its scene. The lists and the level's source
/// live in shared state that the running routines hold, never the component itself.
class GameplayBehavioursController : public Engine::Registered<GameplayBehavioursController, Engine::Component>,
                                     public Engine::Injectable<GameplayBehavioursController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.GameplayBehavioursController, Game";
  using Behaviours = std::vector<std::shared_ptr<IGameplayBehaviour>>;

  GameplayBehavioursController();

  /// Injects every step (start, base, win, lose list, each front to back) and keeps the bus.
  void Construct(Engine::Resolver& resolver, std::shared_ptr<Events::EventsManager> eventsManager);

  /// Subscribes to `GameLostEvent`, then to `GameWonEvent`.
  void OnEnable() override;
  /// Starts the level routine.
  void Start() override;
  /// Releases every step, unsubscribes and cancels the level.
  void OnDisable() override;

  /// Reads or writes the four lists; a null step fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  /// True once an end event has been taken.
  bool HasEnded() const { return _state->ended; }
  /// The level's cancellation token: cancelled at the end of the level or at disable.
  Engine::CancellationToken LevelToken() const { return _state->source.Token(); }

  // Authoring and tests.
  Behaviours& StartBehaviours() { return _state->start; }
  Behaviours& BaseBehaviours() { return _state->base; }
  Behaviours& WinBehaviours() { return _state->win; }
  Behaviours& LoseBehaviours() { return _state->lose; }

 private:
  struct State {
    Behaviours start;
    Behaviours base;
    Behaviours win;
    Behaviours lose;
    Engine::CancellationSource source;
    // Shared: the root scope may end before the level scene does (at quit).
    std::shared_ptr<Events::EventsManager> eventsManager;
    // The run's damage statistics, reported on the bus at the level's end; none without them.
    std::shared_ptr<DpsManager::DpsManager> dpsManager;
    bool ended = false;
    bool warnedOfSynchronousPass = false;
  };

  static Engine::Task<> RunLevel(std::shared_ptr<State> state);
  static Engine::Task<> ExecuteStartBehaviours(std::shared_ptr<State> state);
  static Engine::Task<> ExecuteBaseBehaviours(std::shared_ptr<State> state, Engine::CancellationToken token);
  static Engine::Task<> ExecuteFinishBehaviours(std::shared_ptr<State> state, bool won);

  void GameWonHandler();
  void GameLostHandler();
  void End(bool won);

  std::shared_ptr<State> _state;
  std::shared_ptr<Events::EventsManager> _eventsManager;
  bool _subscribed = false;
};

}  // namespace Implementations::Gameplay
