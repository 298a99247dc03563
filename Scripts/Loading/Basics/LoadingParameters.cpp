/*
 * Reads and writes one scene entry of a set with a single routine, then checks the load mode it
 * has read.
 */
#include "Loading/Basics/LoadingParameters.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Loading {

void LoadingParameters::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_assetReference", _assetReference);
  archive.Field("_loadSceneMode", _loadSceneMode);
  archive.Field("_isActive", _isActive);
  archive.Field("_isUnloadable", _isUnloadable);
  // A mode such as 2 matches neither value and is reported; writing is not checked.
  if (archive.IsReading() && _loadSceneMode != Engine::LoadSceneMode::Single &&
      _loadSceneMode != Engine::LoadSceneMode::Additive)
    archive.Fail("expected \"_loadSceneMode\" 0 (single) or 1 (additive)");
}

}  // namespace Implementations::Loading
