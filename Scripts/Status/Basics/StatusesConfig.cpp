/*
 * Moves the list of statuses to or from an archive.
 */
#include "Status/Basics/StatusesConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void StatusesConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_statusDatas", _statusDatas);
  // The check needs the filled list, so it follows the field call.
  if (archive.IsReading())
    for (const auto& status : _statusDatas)
      if (!status) archive.Fail("expected a status in \"_statusDatas\", found null");
}

}  // namespace Implementations::Status
