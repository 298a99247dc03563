/*
 * Carries the upgrade records and the reference damage pairs through the archive, rejecting null
 * records on reading.
 */
#include "Gear/Basics/EquipmentsUpgradeConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gear {

void EquipmentsUpgradeConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_upgradeDatabaseKey", _upgradeDatabaseKey);
  archive.Field("_upgradeDatas", _upgradeDatas);
  archive.PairsField("_baseDpsItems", _baseDpsItems);
  // Only reading is checked, and an empty key or empty lists pass.
  if (!archive.IsReading()) return;
  for (std::size_t i = 0; i < _upgradeDatas.size(); ++i)
    if (!_upgradeDatas[i])
      archive.Fail("expected an UpgradeData at \"_upgradeDatas\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Gear
