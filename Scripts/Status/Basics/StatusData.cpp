/*
 * Moves a status to or from an archive with one function for both directions.
 */
#include "Status/Basics/StatusData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void StatusData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_id", _id);
  archive.Field("_isRefreshDuration", _isRefreshDuration);
  archive.Field("_attributeDatas", _attributeDatas);
  // Checked only on a read; a list given to the constructor is taken as it is.
  if (archive.IsReading())
    for (const auto& entry : _attributeDatas)
      if (!entry) archive.Fail("expected an attribute operation in \"_attributeDatas\", found null");
}

}  // namespace Implementations::Status
