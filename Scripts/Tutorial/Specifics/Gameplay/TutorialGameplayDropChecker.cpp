/*
 * Turns drop landings into delayed highlights, with one check per drop. A landing adds an entry to
 * _activeDrops and starts RunCheck; a collection cancels that check and removes the entry; a check
 * that outlasts its waits removes its own entry and then decides whether to highlight. An entry in
 * the map therefore stands for a check that is still waiting. Construct has to come before
 * Activate, which otherwise returns without subscribing.
 */
#include "Tutorial/Specifics/Gameplay/TutorialGameplayDropChecker.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Specifics/Drops/DropEvents.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Vocabulary/Attributes/UnitMarkers.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Tutorial {

void TutorialGameplayDropChecker::Construct(Events::EventsManager& eventsManager, Gameplay::GameplayManager& gameplayManager) {
  _eventsManager = &eventsManager;
  _gameplayManager = &gameplayManager;
}

void TutorialGameplayDropChecker::SetHighlightController(HighlightController* highlight) {
  _highlightController = Engine::ComponentHandle<HighlightController>(highlight);
}

HighlightController* TutorialGameplayDropChecker::Highlight() const { return _highlightController.Get(); }

void TutorialGameplayDropChecker::Activate() {
  // The landing token doubles as the "already active" flag; OnDisable clears it, so a later call
  // subscribes again.
  if (!_eventsManager || _droppedToken) return;
  _droppedToken = _eventsManager->Subscribe<Levels::DropDroppedEvent>(
      [this](Levels::DropDroppedEvent& event) { OnDropDropped(event.GetGameplayDrop()); });
  _receivedToken = _eventsManager->Subscribe<Levels::DropReceivedEvent>(
      [this](Levels::DropReceivedEvent& event) { OnDropReceived(event.GetGameplayDrop()); });
}

void TutorialGameplayDropChecker::OnDropDropped(Levels::GameplayDrop* drop) {
  // A repeated landing does not restart the wait: with a 5 s timer, landings at 0 s and 3 s still
  // give one check, due at 5 s.
  if (drop == nullptr || _activeDrops.contains(drop)) return;
  Check& check = _activeDrops[drop];
  // The raw pointer serves as the map key, while RunCheck goes through this handle to reach the
  // drop after its wait.
  check.drop = Engine::ComponentHandle<Levels::GameplayDrop>(drop);
  // If a drop with serial 1 is collected and the same object lands again, the new entry gets
  // serial 2, so the first check cannot take it for its own.
  check.serial = ++_serial;
  Engine::Log::Info("Tutorial drop reminder: '{}' landed; a highlight follows in {} s of play unless it is collected",
                    drop->GetGameObject().Name(), _checkTimer);
  RunCheck(drop, check.serial, Engine::CancellationSource::CreateLinked(check.source.Token(), DestroyCancellationToken()).Token())
      .Forget();
}

void TutorialGameplayDropChecker::OnDropReceived(Levels::GameplayDrop* drop) {
  auto found = _activeDrops.find(drop);
  if (found == _activeDrops.end()) return;
  // Cancel comes before erase because the source lives inside the entry.
  found->second.source.Cancel();
  _activeDrops.erase(found);
  Engine::Log::Info("Tutorial drop reminder cancelled: the drop was collected");
}

bool TutorialGameplayDropChecker::IsCurrent(const Levels::GameplayDrop* key, unsigned serial) const {
  // Uses find, since operator[] would insert an empty entry for a drop that has none.
  auto found = _activeDrops.find(key);
  return found != _activeDrops.end() && found->second.serial == serial;
}

Engine::Task<> TutorialGameplayDropChecker::RunCheck(const Levels::GameplayDrop* key, unsigned serial,
                                                     Engine::CancellationToken token) {
  try {
    co_await Engine::Delay(_checkTimer, token);
    if (!IsCurrent(key, serial)) co_return;
    while (!_gameplayManager->IsGameplayStateActive()) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
    while (_gameplayManager->IsGameplayPaused()) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    co_return;
  }
  // Time has passed in the waits, so the entry is verified again; this also guarantees that the
  // lookup below finds an existing entry.
  if (!IsCurrent(key, serial)) co_return;
  Levels::GameplayDrop* drop = _activeDrops[key].drop.Get();
  // Removed before the tests below, so the check stops counting as pending whichever way they end,
  // and a later landing can start a new one.
  _activeDrops.erase(key);
  if (drop == nullptr || !drop->IsActiveAndEnabled()) co_return;
  if (drop->ContainAttribute<Gameplay::EffectsTag, Units::SelectedEffectAttribute>()) {
    Engine::Log::Info("Tutorial drop reminder: '{}' is already selected", drop->GetGameObject().Name());
    co_return;
  }
  Engine::Log::Info("Tutorial drop reminder points at '{}'", drop->GetGameObject().Name());
  if (HighlightController* highlight = _highlightController.Get()) highlight->ApplyHighlight(drop, false);
}

void TutorialGameplayDropChecker::CancelAll() {
  // A cancelled RunCheck returns without touching the map, so this loop's iteration stays valid.
  for (auto& [key, check] : _activeDrops) check.source.Cancel();
  _activeDrops.clear();
}

void TutorialGameplayDropChecker::OnDisable() {
  if (_eventsManager && _droppedToken) {
    _eventsManager->Unsubscribe<Levels::DropDroppedEvent>(_droppedToken);
    _eventsManager->Unsubscribe<Levels::DropReceivedEvent>(_receivedToken);
  }
  _droppedToken = _receivedToken = {};
  CancelAll();
}

void TutorialGameplayDropChecker::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_highlightController", _highlightController);
  archive.Field("_checkTimer", _checkTimer);
}

}  // namespace Implementations::Tutorial
