/*
 * Maps a support's level records and status unlocks to their stored field names, one routine
 * serving both directions.
 */
#include "Gear/Basics/SupportUpgradeData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gear {

void SupportUpgradeData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_upgradeDatas", _upgradeDatas);
  archive.PairsField("_imposedStatuses", _imposedStatuses);
}

}  // namespace Implementations::Gear
