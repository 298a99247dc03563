#pragma once

#include <vector>

#include "Engine/Serialization/ISerializable.h"
#include "Levels/Basics/UnitsSpawnData.h"

namespace Implementations::Gameplay {

/// One wave of a level: its entries in spawn order and the multipliers on its units.
class Wave {
 public:
  /// Multiplier on every spawned unit's health.
  float HealthModifier() const { return _healthModifier; }
  /// Multiplier on the damage of every spawned unit's weapon.
  float DamageModifier() const { return _damageModifier; }
  bool IsBossWave() const { return _isBossWave; }
  const std::vector<UnitsSpawnData>& SpawnData() const { return _spawnData; }
  /// Seconds waited after the wave has been passed.
  float PostSpawnDelay() const { return _postSpawnDelay; }

  /// Reads or writes the wave; a read fails, naming the file and the path, on a negative
  /// multiplier or wait.
  void Serialize(Engine::JsonArchive& archive);

  // Authoring and tests.
  std::vector<UnitsSpawnData>& MutableSpawnData() { return _spawnData; }
  void SetModifiers(float health, float damage) {
    _healthModifier = health;
    _damageModifier = damage;
  }
  void SetBossWave(bool boss) { _isBossWave = boss; }
  void SetPostSpawnDelay(float seconds) { _postSpawnDelay = seconds; }

 private:
  float _healthModifier = 1.0f;
  float _damageModifier = 1.0f;
  bool _isBossWave = false;
  std::vector<UnitsSpawnData> _spawnData;
  float _postSpawnDelay = 0.0f;
};

}  // namespace Implementations::Gameplay
