#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Gameplay {

/// One entry of a wave: a run of units of one kind, spawned one after another.
class UnitsSpawnData {
 public:
  /// The unit id the units factory spawns.
  const std::string& UnitType() const { return _unitType; }
  int UnitCount() const { return _unitCount; }
  /// Seconds waited after each unit of the entry.
  float SpawnInterval() const { return _spawnInterval; }
  /// Seconds waited after the entry's last unit.
  float PostSpawnDelay() const { return _postSpawnDelay; }
  /// When set, each spawn point's x is drawn from `XRange` instead of the spawn box.
  bool SpecificPosition() const { return _specificPosition; }
  /// The x interval, minimum first.
  glm::vec2 XRange() const { return _xRange; }

  /// Reads or writes the entry; a read fails, naming the file and the path, on an empty
  /// unit type, a negative count or wait, or an x range whose minimum exceeds its maximum.
  void Serialize(Engine::JsonArchive& archive);

  // Authoring and tests.
  void SetUnitType(std::string unitType) { _unitType = std::move(unitType); }
  void SetUnitCount(int count) { _unitCount = count; }
  void SetSpawnInterval(float seconds) { _spawnInterval = seconds; }
  void SetPostSpawnDelay(float seconds) { _postSpawnDelay = seconds; }
  void SetSpecificPosition(bool specific, glm::vec2 xRange) {
    _specificPosition = specific;
    _xRange = xRange;
  }

  /// Carried in the record and read nowhere.
  float StartTime = 0.0f;
  float EndTime = 0.0f;

 private:
  std::string _unitType;
  int _unitCount = 1;
  float _spawnInterval = 0.0f;
  float _postSpawnDelay = 0.0f;
  bool _specificPosition = false;
  glm::vec2 _xRange{0.0f, 0.0f};
};

}  // namespace Implementations::Gameplay
