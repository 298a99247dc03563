/*
 * Saves and loads the template that says how one attribute is changed, checking the operation kind
 * on reading.
 */
#include "Status/Basics/OperationData.h"

#include <cstdint>
#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Status {

void OperationData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_id", _id);
  // The kind is read as a plain integer so that its range can be checked before the cast: a saved
  // 6 is reported through `Fail` with the number found. Writing, or reading data without the key,
  // takes the other branch.
  if (archive.IsReading() && archive.Has("_operationType")) {
    std::int32_t raw = 0;
    archive.Field("_operationType", raw);
    if (!IsKnownOperationType(raw)) {
      archive.Fail("expected \"_operationType\" from 0 to 5, found " + std::to_string(raw));
    }
    _operationType = static_cast<OperationType>(raw);
  } else {
    archive.Field("_operationType", _operationType);
  }
  archive.Field("_isSpecificValue", _isSpecificValue);
  archive.Field("_specificValue", _specificValue);
  archive.Field("_takeValueFromOrigin", _takeValueFromOrigin);
  archive.Field("_valueAttribute", _valueAttribute);
  archive.Field("_isSpecificDuration", _isSpecificDuration);
  archive.Field("_specificDuration", _specificDuration);
  archive.Field("_durationAttribute", _durationAttribute);
  archive.Field("_isConstant", _isConstant);
}

}  // namespace Implementations::Status
