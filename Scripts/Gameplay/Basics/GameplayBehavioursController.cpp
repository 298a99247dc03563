/*
 * Drives a level as coroutines over four step lists held in one shared State. Construct injects
 * the steps and stores the bus, OnEnable listens for the end events, and Start launches RunLevel,
 * which plays the start list and then loops the base list. End cancels the source to stop that
 * loop and launches the finish routine separately. Each routine holds the State by shared_ptr, so
 * it can resume even after the component is destroyed.
 */
#include "Gameplay/Basics/GameplayBehavioursController.h"

#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Specifics/GameEvents.h"
#include "Gameplay/Specifics/Events/LevelEvents.h"

namespace Implementations::Gameplay {
namespace {

void ReadList(Engine::JsonArchive& archive, std::string_view name, GameplayBehavioursController::Behaviours& list) {
  archive.Field(name, list);
  // Nulls are rejected at read time because the routines and OnDisable call through every step
  // without checking it.
  if (!archive.IsReading()) return;
  for (const auto& step : list) {
    if (!step) archive.Fail("expected every entry of \"" + std::string(name) + "\" to be a level step, found null");
  }
}

}  // namespace

GameplayBehavioursController::GameplayBehavioursController() : _state(std::make_shared<State>()) {}

void GameplayBehavioursController::Construct(Engine::Resolver& resolver,
                                             std::shared_ptr<Events::EventsManager> eventsManager) {
  for (Behaviours* list : {&_state->start, &_state->base, &_state->win, &_state->lose}) {
    for (const auto& step : *list) {
      if (auto* injectable = dynamic_cast<Engine::IInjectable*>(step.get())) resolver.Inject(*injectable);
    }
  }
  // Copied before the next line moves the parameter away. The member serves the subscriptions, the
  // State's copy serves the finish routine, which has no access to the component.
  _eventsManager = eventsManager;
  _state->eventsManager = std::move(eventsManager);
  // A missing statistics manager is allowed: the finish routine then sends no damage events.
  _state->dpsManager = resolver.TryResolve<DpsManager::DpsManager>();
}

void GameplayBehavioursController::OnEnable() {
  if (!_eventsManager || _subscribed) return;
  _eventsManager->Subscribe<Events::GameLostEvent>(this, &GameplayBehavioursController::GameLostHandler);
  _eventsManager->Subscribe<Events::GameWonEvent>(this, &GameplayBehavioursController::GameWonHandler);
  _subscribed = true;
}

void GameplayBehavioursController::Start() { RunLevel(_state).Forget(); }

void GameplayBehavioursController::OnDisable() {
  // The base list refers to this scene's objects: it must not go on once the scene goes.
  // Cancelled first, as a release that ends a start step's wait resumes the level at once.
  _state->source.Cancel();
  for (Behaviours* list : {&_state->start, &_state->base, &_state->win, &_state->lose}) {
    for (const auto& step : *list) step->Release();
  }
  if (_eventsManager && _subscribed) {
    _eventsManager->Unsubscribe<Events::GameLostEvent>(this, &GameplayBehavioursController::GameLostHandler);
    _eventsManager->Unsubscribe<Events::GameWonEvent>(this, &GameplayBehavioursController::GameWonHandler);
    _subscribed = false;
  }
}

void GameplayBehavioursController::Serialize(Engine::JsonArchive& archive) {
  ReadList(archive, "_startGameplayBehaviour", _state->start);
  ReadList(archive, "_baseGameplayBehaviour", _state->base);
  ReadList(archive, "_finalWinGameplayBehaviour", _state->win);
  ReadList(archive, "_finalLoseGameplayBehaviour", _state->lose);
}

Engine::Task<> GameplayBehavioursController::RunLevel(std::shared_ptr<State> state) {
  // All four lists are initialised before any step executes, including the win or lose list that
  // will not be played.
  for (Behaviours* list : {&state->start, &state->base, &state->win, &state->lose}) {
    for (const auto& step : *list) step->Initialize();
  }
  // A cancellation here ends only the start list. The base list is still entered, and returns at
  // its first token check if the level was cancelled meanwhile.
  try {
    co_await ExecuteStartBehaviours(state);
  } catch (const Engine::OperationCanceled&) {
  }
  try {
    co_await ExecuteBaseBehaviours(state, state->source.Token());
  } catch (const Engine::OperationCanceled&) {
  }
}

Engine::Task<> GameplayBehavioursController::ExecuteStartBehaviours(std::shared_ptr<State> state) {
  for (const auto& step : state->start) {
    // Start steps do not receive the level's token, so cancelling the level does not by itself
    // interrupt one that is waiting.
    if (!co_await step->Execute(Engine::CancellationToken::None())) co_return;
  }
}

Engine::Task<> GameplayBehavioursController::ExecuteBaseBehaviours(std::shared_ptr<State> state,
                                                                   Engine::CancellationToken token) {
  const Behaviours& list = state->base;
  bool waited = false;
  for (std::size_t i = 0; i < list.size();) {
    if (token.IsCancellationRequested()) co_return;
    Engine::Task<bool> step = list[i]->Execute(token);
    // Must be read before the await, after which the task is complete either way. One waiting step
    // marks the whole pass.
    if (!step.IsCompleted()) waited = true;
    co_await step;
    // With three steps, i runs 0, 1, 2 and then returns to 0. The step's bool result is not used,
    // so a false does not stop the loop. An empty list never enters it.
    if (i + 1 < list.size()) {
      ++i;
      continue;
    }
    i = 0;
    if (!waited) {
      // No step of the pass waited: give the frame back, else the loop would never end.
      if (!state->warnedOfSynchronousPass) {
        Engine::Log::Warning("The level's base steps all completed at once; they now run once a frame");
        state->warnedOfSynchronousPass = true;
      }
      co_await Engine::NextFrame(Engine::FramePhase::Update, token);
    }
    waited = false;
  }
}

Engine::Task<> GameplayBehavioursController::ExecuteFinishBehaviours(std::shared_ptr<State> state, bool won) {
  try {
    // End has already cancelled the level's source, so its token would reach these steps already
    // cancelled; they get the empty one instead.
    for (const auto& step : won ? state->win : state->lose) co_await step->Execute(Engine::CancellationToken::None());
  } catch (const Engine::OperationCanceled&) {
  } catch (const std::exception& error) {
    // The level is over all the same: the rest of the list is skipped, the end is announced.
    Engine::Log::Error("The level's {} steps stopped: {}", won ? "win" : "lose", error.what());
  }
  if (state->eventsManager && state->dpsManager) {
    // A copy: a listener may start the next level, which clears the statistics.
    const auto entries = state->dpsManager->DpsDatas();
    for (const auto& entry : entries)
      if (entry) state->eventsManager->Fire(Events::DamageDealtEvent{entry->Id(), entry->Damage()});
  }
  // Sent last, so listeners have received the damage figures by the time the level is announced as
  // finished.
  if (state->eventsManager) state->eventsManager->Fire(LevelFinishedEvent{won});
}

void GameplayBehavioursController::GameWonHandler() { End(true); }

void GameplayBehavioursController::GameLostHandler() { End(false); }

void GameplayBehavioursController::End(bool won) {
  if (_state->ended) {
    Engine::Log::Info("The level has already ended; a later {} is ignored", won ? "win" : "loss");
    return;
  }
  // Set before the cancel, so an end event raised while cancelling meets the check above and
  // cannot start a second finish routine.
  _state->ended = true;
  _state->source.Cancel();
  ExecuteFinishBehaviours(_state, won).Forget();
}

}  // namespace Implementations::Gameplay
