#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Levels/Basics/SpawnConfig.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Events {
class EventsManager;
}
namespace Implementations::Levels {
class GameplayDropManager;
class LevelsManager;
}  // namespace Implementations::Levels
namespace Implementations::Units {
class DashZoneController;
class IUnitsFactory;
class MoveTargetPositionController;
class UnitsManager;
}  // namespace Implementations::Units

namespace Implementations::Spawners {

/// The level scene's wave spawner. `BeginSpawning` plays the current level's waves
/// in order: each unit comes from the units factory at a random point of the spawn
/// box, is marked when its spawn index is a drop target, is announced, and gets the
/// wave's and the level's health and damage multipliers ("Wave Modifier", "Meta
/// Modifier"). Waits run on scaled game time. A boss wave is announced before its
/// first unit and ends when all its units are dead. A lost game or disabling the
/// spawner stops the waves; a unit spawned while they stop goes back to its pool.
class EnemiesSpawnController : public Engine::Registered<EnemiesSpawnController, Engine::Component>,
                               public Engine::Injectable<EnemiesSpawnController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Spawners.EnemiesSpawnController, Game";
  static constexpr const char* kWaveModifierId = "Wave Modifier";
  static constexpr const char* kMetaModifierId = "Meta Modifier";

  EnemiesSpawnController() = default;
  ~EnemiesSpawnController() override;

  void Construct(Units::IUnitsFactory& unitsFactory, Levels::LevelsManager& levelsManager,
                 Levels::GameplayDropManager& gameplayDropManager, Events::EventsManager& eventsManager,
                 Units::UnitsManager& unitsManager);

  void OnEnable() override;
  /// Stops the waves and every wait of the spawner.
  void OnDisable() override;

  /// Plays the current level's waves in the background; a run already going on is stopped first.
  void BeginSpawning();
  /// Takes the current level's waves, then plays them (`InitializeSpawn`, then `Spawn`).
  Engine::Task<> StartDefaultSpawn();
  /// Starts a run: a new wave cancellation, the drop targets of the level, an empty spawned list.
  void InitializeSpawn(const Gameplay::SpawnConfig& config);
  /// The wave loop (see the class comment). Ends quietly when the waves are stopped.
  Engine::Task<> Spawn(std::shared_ptr<const Gameplay::SpawnConfig> config);
  /// Stops the waves at their next wait or spawn.
  void StopSpawn();

  /// The endless mode: spawns one unit now, then one every `_spawnInterval` seconds of
  /// scaled time, each of a kind drawn by `_spawnChance`, until the spawner is disabled.
  /// Endless units get no multipliers and are not in the spawned list; one in four
  /// carries a drop when the spawner is endless.
  void StartEndlessSpawn();
  /// Sets the endless interval (seconds); a pending endless wait starts over with it.
  void SetSpawnInterval(float seconds);
  /// Loads every kind of unit the current level's waves use, in the order of first
  /// appearance: each is spawned once at (0, 0, 75), and two frames after the last one
  /// arrived all go back to their pools, so the first wave spawns from warm pools.
  Engine::Task<> PreloadEnemies();
  /// Moves a balloon ("Balloon Enemy" in its `UnitAttribute`) along x so that its side
  /// sway (the amplitude of its `WaveMovePointAttributeHandler`) starts inside the spawn
  /// box: by k times the overshoot, k drawn from [1, 1.3]. Other units stay where they are.
  void AdjustPosition(Units::Unit& unit) const;

  /// An id drawn from `_spawnChance` by weight; "" when no weight is set.
  std::string GetRandomUnitEndless() const;

  /// True once the last wave of a run has been passed (and its delay waited).
  bool AllWavesCompleted() const { return _allWavesCompleted; }
  /// True when every unit the waves have spawned is dead (also when there is none).
  bool AllUnitsDead() const;
  bool EndlessSpawn() const { return _endlessSpawn; }
  const std::vector<int>& DropTargets() const { return _dropTargets; }
  /// Every unit the waves have spawned in this run, in spawn order.
  std::vector<Engine::ComponentHandle<Units::Unit>> SpawnedUnits() const;

  /// Raised once per wave passed (a boss wave once its units are dead).
  Engine::Event<const Gameplay::Wave&> OnWavePassed;
  /// Raised for every spawned unit, once it is in the spawned list and before its
  /// multipliers are applied; the spawner hears the unit's death before these listeners.
  Engine::Event<Units::Unit&> OnUnitSpawned;
  /// Raised once the wave loop has run to its end: after the last wave, once
  /// `AllWavesCompleted` is set, or at once for a level without waves.
  Engine::Event<> OnAllWavesCompleted;

  // Authoring and tests.
  void SetSpawnArea(glm::vec3 min, glm::vec3 max) {
    _spawnAreaMin = min;
    _spawnAreaMax = max;
  }
  void SetRotation(glm::vec3 degrees) { _rotation = degrees; }
  void SetDropExcludedAmount(int amount) { _dropExcludedAmount = amount; }
  void SetEndlessSpawn(bool endless) { _endlessSpawn = endless; }
  void SetSpawnChance(std::vector<std::pair<std::string, int>> weights) { _spawnChance = std::move(weights); }

  /// Reads or writes "_dropExcludedAmount", "_spawnAreaMin", "_spawnAreaMax", "_rotation"
  /// (degrees), "_endlessSpawn", "_spawnChance" (unit id and weight pairs) and
  /// "_spawnInterval" (seconds).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  struct Spawned {
    Engine::ComponentHandle<Units::Unit> unit;
    bool dead = false;
    Engine::SubscriptionToken deathToken;
  };

  Engine::Task<Engine::ComponentHandle<Units::Unit>> SpawnUnit(const Gameplay::UnitsSpawnData& entry, int enemyIndex,
                                                               Engine::CancellationToken token);
  std::size_t Track(Units::Unit& unit);
  void Untrack();
  /// Hands a new unit to the level's path controllers, then raises `OnUnitSpawned`.
  void Announce(Units::Unit& unit);
  bool IsDead(std::size_t index) const;
  glm::vec3 GetRandomSpawnPosition(const Gameplay::UnitsSpawnData& entry) const;
  void ApplyHealthModifier(Units::Unit& unit, const std::string& id, float modifier);
  /// Applies at once when the unit holds a device, else when one arrives (polled each frame).
  void ApplyDamageModifier(Units::Unit& unit, const std::string& id, float modifier);
  Engine::Task<> ApplyDamageModifierLater(std::size_t index, std::uint64_t run, std::string id, float modifier,
                                          Engine::CancellationToken token);
  static bool ApplyToDevice(Units::Unit& unit, const std::string& id, float modifier);
  void GameLostHandler();
  Engine::Task<> EndlessLoop(Engine::CancellationToken lifetime);
  Engine::Task<> SpawnEndlessUnit();

  int _dropExcludedAmount = 5;
  glm::vec3 _spawnAreaMin{0.0f};
  glm::vec3 _spawnAreaMax{0.0f};
  glm::vec3 _rotation{0.0f};  // degrees
  bool _endlessSpawn = false;
  // The level's path controllers each spawned unit is handed to: where it walks, where it may dash.
  Engine::ComponentHandle<Units::MoveTargetPositionController> _moveTargetPositionController;
  Engine::ComponentHandle<Units::DashZoneController> _dashZoneController;
  std::vector<std::pair<std::string, int>> _spawnChance;  // endless mode: unit id -> weight, in authored order
  float _spawnInterval = 0.0f;                            // endless mode: seconds between two enemies
  std::vector<Spawned> _spawnedUnits;
  std::vector<std::size_t> _bossWaveUnits;  // indices into _spawnedUnits
  std::vector<int> _dropTargets;
  bool _allWavesCompleted = false;
  std::uint64_t _runGeneration = 0;  // counts runs, so the waits of an earlier run end with it

  Units::IUnitsFactory* _unitsFactory = nullptr;
  Levels::LevelsManager* _levelsManager = nullptr;
  Levels::GameplayDropManager* _gameplayDropManager = nullptr;
  Events::EventsManager* _eventsManager = nullptr;
  Units::UnitsManager* _unitsManager = nullptr;
  Engine::CancellationSource _normalCancellation;   // the current run of the waves
  Engine::CancellationSource _endlessCancellation;  // the endless mode's current wait
  Engine::ScopedCancellation _lifetime;             // one span per enable: the boss and device waits
  bool _subscribed = false;
};

}  // namespace Implementations::Spawners
