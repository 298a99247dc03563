#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Data {
class DataManager;
}
namespace Implementations::Gameplay {
class GameplayManager;
}
namespace Implementations::Spawners {
class EnemiesSpawnController;
}
namespace Implementations::Units {
class Unit;
}

namespace Implementations::Tutorial {

class HighlightController;

/// The lost-target reminder: once activated it follows the player's selection. When the
/// player loses the enemy it had tapped (`TargetSelectedAttribute` leaves the player) and
/// selects none for "_checkTimer" seconds of play (scaled time, so a stopped game holds
/// it; it also waits for a going, unpaused run), the live enemy with the smallest world z
/// among those spawned since the activation (the first spawned wins a tie) is highlighted.
/// A new selection cancels the pending check; a second loss replaces it, so only one
/// check is ever pending. `Stop` (and disabling) ends all of it.
/// Content: "_enemiesSpawnController", "_highlightController", "_checkTimer" (seconds).
class TutorialSelectedTargetChecker : public Engine::Registered<TutorialSelectedTargetChecker, Engine::Component>,
                                      public Engine::Injectable<TutorialSelectedTargetChecker> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialSelectedTargetChecker, Game";

  void Construct(std::shared_ptr<Data::DataManager> dataManager, Gameplay::GameplayManager& gameplayManager);

  void SetEnemiesSpawnController(Spawners::EnemiesSpawnController* spawner);
  void SetHighlightController(HighlightController* highlight);
  void SetCheckTimer(float seconds) { _checkTimer = seconds; }
  /// Fire and forget: waits for the player, then follows its selection and the spawns.
  void Activate();
  /// Stops following and cancels the pending check.
  void Stop();
  /// True while a check runs towards its highlight.
  bool IsCheckPending() const { return _source.has_value(); }
  /// The enemy a check would highlight now, or null.
  Units::Unit* PickTarget();

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> RunActivation(Engine::CancellationToken token);
  Engine::Task<> RunCheck(Engine::CancellationToken token);
  void StartCheck();
  void CancelCheck();

  Engine::ComponentHandle<Spawners::EnemiesSpawnController> _enemiesSpawnController;
  Engine::ComponentHandle<HighlightController> _highlightController;
  float _checkTimer = 5.0f;

  std::shared_ptr<Data::DataManager> _dataManager;
  Gameplay::GameplayManager* _gameplayManager = nullptr;
  std::vector<Engine::ComponentHandle<Units::Unit>> _units;  // spawned enemies, in spawn order
  Engine::ComponentHandle<Units::Unit> _player;
  std::optional<Engine::CancellationSource> _source;  // the pending check
  Engine::CancellationSource _activation;
  bool _isActive = false;
  Engine::SubscriptionToken _addedToken, _removedToken, _spawnToken;
};

}  // namespace Implementations::Tutorial
