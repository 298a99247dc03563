/*
 * Moves the three configuration fields through the archive in either direction and validates them
 * only when reading.
 */
#include "Gear/Basics/EquipmentsConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gear {

void EquipmentsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_equipmentsDatabaseKey", _equipmentsDatabaseKey);
  archive.Field("_equipmentsInventoryId", _equipmentsInventoryId);
  archive.Field("_initialEquipmentAttributes", _initialEquipmentAttributes);
  // Writing ends here. On reading, an empty inventory id or an empty slot list passes the checks
  // below.
  if (!archive.IsReading()) return;
  if (_equipmentsDatabaseKey.empty()) archive.Fail("expected \"_equipmentsDatabaseKey\" to name the record");
  for (std::size_t i = 0; i < _initialEquipmentAttributes.size(); ++i)
    if (!_initialEquipmentAttributes[i])
      archive.Fail("expected a slot at \"_initialEquipmentAttributes\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Gear
