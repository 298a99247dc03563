/*
 * Maps the three settings to their field names; renaming a string breaks the match with content
 * already authored under it.
 */
#include "Database/Basics/DatabaseConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Database {

void DatabaseConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_providingDelay", _providingDelay);
  archive.Field("_versionKey", _versionKey);
  archive.Field("_databaseConverters", _databaseConverters);
}

}  // namespace Implementations::Database
