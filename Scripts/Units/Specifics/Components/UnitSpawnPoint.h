#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/ScopedCancellation.h"
#include "Engine/Tasks/Task.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Units {

/// A fixed place that spawns one unit when enabled and, when respawnable, spawns
/// it again `_respawnTime` seconds of scaled time after each death. Disabling it
/// drops a pending respawn; a unit already spawned stays.
class UnitSpawnPoint : public Engine::Registered<UnitSpawnPoint, Engine::Component>,
                       public Engine::Injectable<UnitSpawnPoint> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UnitSpawnPoint, Game";

  void Construct(IUnitsFactory& unitsFactory) { _unitsFactory = &unitsFactory; }

  void OnEnable() override;
  void OnDisable() override;

  /// Asks the factory for `_unitToSpawn` at the point's pose, without a parent.
  void Spawn();
  /// Waits `time` seconds of scaled time (cancelled when the point is disabled), then spawns.
  virtual void RespawnEntities(float time);

  /// The live unit spawned here, or an empty handle.
  const Engine::ComponentHandle<Unit>& SpawnedUnit() const { return _spawnedUnit; }

  void Set(std::string unitToSpawn, bool isRespawnable, float respawnTime) {
    _unitToSpawn = std::move(unitToSpawn);
    _isRespawnable = isRespawnable;
    _respawnTime = respawnTime;
  }

  /// Reads or writes "_unitToSpawn", "_isRespawnable" and "_respawnTime" (seconds).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> SpawnFlow();
  Engine::Task<> RespawnFlow(float time, Engine::CancellationToken token);
  void Remember(const Engine::ComponentHandle<Unit>& unit);
  void Forget();

  std::string _unitToSpawn;
  bool _isRespawnable = false;
  float _respawnTime = 0.0f;  // seconds of scaled time
  IUnitsFactory* _unitsFactory = nullptr;  // the run's units factory, set by Construct
  Engine::ScopedCancellation _cancellation;  // one span per enable
  Engine::ComponentHandle<Unit> _spawnedUnit;
  Engine::SubscriptionToken _deathToken;
};

}  // namespace Implementations::Units
