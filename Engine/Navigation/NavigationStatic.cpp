/*
 * Reads and writes the area type of marked geometry, refusing on read a value outside the area
 * list's limit: 15 passes, 16 and -1 fail.
 */
#include "Engine/Navigation/NavigationStatic.h"

#include <fmt/format.h>

#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Engine {

void NavigationStatic::Serialize(JsonArchive& archive) {
  archive.Field("_area", _area);
  if (archive.IsReading() && (_area < 0 || _area >= NavMeshBuildSettings::kMaxAreas))
    archive.Fail(fmt::format("\"_area\" from 0 to {}, found {}", NavMeshBuildSettings::kMaxAreas - 1, _area));
}

}  // namespace Engine
