/*
 * Watches the player's selection marker and points at an enemy when the marker stays away too
 * long. Activate starts RunActivation, which waits for the player and then subscribes to its
 * attribute events and to the spawner. From there a removed marker leads to StartCheck and an
 * added one to CancelCheck, while spawns fill _units, from which PickTarget chooses once
 * RunCheck's waits are over. _source holds a value while a check is pending. Construct must come
 * before a check runs, since RunCheck uses _gameplayManager without a null test.
 */
#include "Tutorial/Specifics/Gameplay/TutorialSelectedTargetChecker.h"

#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/OperationCanceled.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Basics/AttributeClass.h"
#include "Game/Basics/Constants.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Vocabulary/Tags/GameplayTags.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Tutorial/Specifics/Gameplay/HighlightController.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Tutorial {
namespace {

// Filters the player's attribute events, which also report unrelated attributes: both the tag and
// the attribute type have to match, and a null in either place counts as no match.
bool IsSelectionMarker(const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
  return tag && attribute && std::dynamic_pointer_cast<Gameplay::EffectsTag>(tag) &&
         std::dynamic_pointer_cast<Combat::TargetSelectedAttribute>(attribute);
}

// Treats a unit as gone when its handle is empty, when it is disabled, or when it carries the
// death marker while its object is still active. The null test has to stay first, as the others
// dereference the unit.
bool IsGone(const Units::Unit* unit) {
  return unit == nullptr || !unit->IsActiveAndEnabled() || unit->ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>();
}

}  // namespace

void TutorialSelectedTargetChecker::Construct(std::shared_ptr<Data::DataManager> dataManager,
                                              Gameplay::GameplayManager& gameplayManager) {
  _dataManager = std::move(dataManager);
  _gameplayManager = &gameplayManager;
}

void TutorialSelectedTargetChecker::SetEnemiesSpawnController(Spawners::EnemiesSpawnController* spawner) {
  _enemiesSpawnController = Engine::ComponentHandle<Spawners::EnemiesSpawnController>(spawner);
}

void TutorialSelectedTargetChecker::SetHighlightController(HighlightController* highlight) {
  _highlightController = Engine::ComponentHandle<HighlightController>(highlight);
}

void TutorialSelectedTargetChecker::Activate() {
  if (_isActive) return;
  _isActive = true;
  // Stop leaves the previous source cancelled, so each activation needs a fresh one or its wait
  // would end at once.
  _activation = Engine::CancellationSource();
  // Its own source and the destruction token, not the enable token: the lesson may activate
  // it before its object is enabled; disabling stops it all the same.
  RunActivation(Engine::CancellationSource::CreateLinked(_activation.Token(), DestroyCancellationToken()).Token()).Forget();
}

Engine::Task<> TutorialSelectedTargetChecker::RunActivation(Engine::CancellationToken token) {
  Units::Unit* player = nullptr;
  try {
    // A missing data manager is treated like a player who has not appeared yet, so the loop keeps
    // polling once per frame until both are there.
    while ((player = _dataManager ? _dataManager->GetData<Units::Unit>(Game::Constants::Player) : nullptr) == nullptr)
      co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    co_return;
  }
  // Kept as a handle so that Stop can unsubscribe from this same unit, or skip that if it no
  // longer exists.
  _player = Engine::ComponentHandle<Units::Unit>(player);
  _addedToken = player->OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        if (IsSelectionMarker(tag, attribute)) CancelCheck();
      });
  _removedToken = player->OnAttributeRemoved.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        if (IsSelectionMarker(tag, attribute)) StartCheck();
      });
  // Enemies spawned before this subscription are not recorded, so they can't be picked. Without a
  // spawner the checks still run but find no target.
  if (Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get())
    _spawnToken = spawner->OnUnitSpawned.Subscribe([this](Units::Unit& unit) { _units.emplace_back(&unit); });
  else
    Engine::Log::Warning("Tutorial target reminder '{}': \"_enemiesSpawnController\" names no spawner; it has no enemy to point at",
                         GetGameObject().Name());
}

void TutorialSelectedTargetChecker::StartCheck() {
  // A second loss replaces the check of the first, so one reminder never stacks on another.
  CancelCheck();
  // With a 5 s timer, a loss at 0 s, a new selection at 3 s and another loss at 4 s lead to a
  // single highlight due at 9 s, because the second loss starts a full wait of its own.
  _source.emplace();
  Engine::Log::Info("Tutorial reminder: the player lost its selected target; a highlight follows in {} s of play", _checkTimer);
  RunCheck(Engine::CancellationSource::CreateLinked(_source->Token(), DestroyCancellationToken()).Token()).Forget();
}

void TutorialSelectedTargetChecker::CancelCheck() {
  // Most selections happen with no check pending; returning here also keeps the log line below for
  // real cancellations.
  if (!_source) return;
  _source->Cancel();
  _source.reset();
  Engine::Log::Info("Tutorial reminder cancelled");
}

Engine::Task<> TutorialSelectedTargetChecker::RunCheck(Engine::CancellationToken token) {
  try {
    co_await Engine::Delay(_checkTimer, token);
    while (!_gameplayManager->IsGameplayStateActive()) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
    while (_gameplayManager->IsGameplayPaused()) co_await Engine::NextFrame(Engine::FramePhase::Update, token);
  } catch (const Engine::OperationCanceled&) {
    co_return;
  }
  // The waiting is over, so the source is dropped without being cancelled; from here
  // IsCheckPending is false and a new selection has nothing left to cancel.
  _source.reset();
  Units::Unit* target = PickTarget();
  if (target == nullptr) {
    Engine::Log::Info("Tutorial reminder: no live enemy to point at");
    co_return;
  }
  Engine::Log::Info("Tutorial reminder points at '{}'", target->GetGameObject().Name());
  if (HighlightController* highlight = _highlightController.Get()) highlight->ApplyHighlight(target, false);
}

Units::Unit* TutorialSelectedTargetChecker::PickTarget() {
  // Purging first lets the loop below dereference each handle without a null test, and keeps dead
  // enemies from piling up in the list.
  std::erase_if(_units, [](const auto& handle) { return IsGone(handle.Get()); });
  Units::Unit* pick = nullptr;
  for (const auto& handle : _units) {
    Units::Unit* unit = handle.Get();
    // The strict comparison keeps the earlier unit on a tie: for z values 4, 2, 2 in spawn order,
    // the second unit is picked.
    if (pick == nullptr ||
        unit->GetGameObject().GetTransform().Position().z < pick->GetGameObject().GetTransform().Position().z)
      pick = unit;
  }
  return pick;
}

void TutorialSelectedTargetChecker::Stop() {
  if (!_isActive) return;
  _isActive = false;
  // Ends a RunActivation that is still waiting for the player, so it does not subscribe after the
  // stop.
  _activation.Cancel();
  if (Units::Unit* player = _player.Get()) {
    // The tokens are still empty if the stop came before the player was found, hence the separate
    // tests.
    if (_addedToken) player->OnAttributeAdded.Unsubscribe(_addedToken);
    if (_removedToken) player->OnAttributeRemoved.Unsubscribe(_removedToken);
  }
  if (Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get(); spawner && _spawnToken)
    spawner->OnUnitSpawned.Unsubscribe(_spawnToken);
  _addedToken = _removedToken = _spawnToken = {};
  CancelCheck();
  Engine::Log::Info("Tutorial target reminder stopped");
}

void TutorialSelectedTargetChecker::OnDisable() { Stop(); }

void TutorialSelectedTargetChecker::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_enemiesSpawnController", _enemiesSpawnController);
  archive.Field("_highlightController", _highlightController);
  archive.Field("_checkTimer", _checkTimer);
}

}  // namespace Implementations::Tutorial
