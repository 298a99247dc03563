/*
 * Maps one spawn entry to its archive fields and checks the values after a read.
 */
#include "Levels/Basics/UnitsSpawnData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

void UnitsSpawnData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unitType", _unitType);
  archive.Field("_unitCount", _unitCount);
  archive.Field("_spawnInterval", _spawnInterval);
  archive.Field("_postSpawnDelay", _postSpawnDelay);
  archive.Field("_specificPosition", _specificPosition);
  archive.Field("_xRange", _xRange);
  archive.Field("StartTime", StartTime);
  archive.Field("EndTime", EndTime);
  // A write stops here, so values set in code are saved unchecked.
  if (!archive.IsReading()) return;
  if (_unitType.empty()) archive.FailRequired("_unitType", "a unit id");
  if (_unitCount < 0) archive.Fail("expected \"_unitCount\" of 0 or more, found " + std::to_string(_unitCount));
  // The negated comparison also rejects NaN, which `< 0` would let through.
  if (!(_spawnInterval >= 0.0f)) archive.Fail("expected \"_spawnInterval\" of 0 seconds or more");
  if (!(_postSpawnDelay >= 0.0f)) archive.Fail("expected \"_postSpawnDelay\" of 0 seconds or more");
  // The range is checked only with the flag set; equal ends pass, as in 2 to 2.
  if (_specificPosition && !(_xRange.x <= _xRange.y)) archive.Fail("expected \"_xRange\" with its minimum first");
}

}  // namespace Implementations::Gameplay
