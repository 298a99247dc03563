/*
 * Ties the four public fields of an immunity group to their archive keys, in both directions and
 * without checking the values.
 */
#include "Status/Basics/TemporaryImmuneStatusData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void TemporaryImmuneStatusData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_groupName", groupName);
  archive.Field("_appliedStatuses", appliedStatuses);
  archive.Field("_immuneStatuses", immuneStatuses);
  archive.Field("_immuneDuration", immuneDuration);
}

}  // namespace Implementations::Status
