/*
 * Reads and writes the scene-set references of the start-up flow through one archive routine, and
 * rejects content that lacks the menu or tutorial set.
 */
#include "Loading/Basics/LoadingConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Loading {

void LoadingConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_basicsLoadingData", _basicsLoadingData);
  archive.Field("_initialLoadingData", _initialLoadingData);
  archive.Field("_initialTutorialLoadingData", _initialTutorialLoadingData);
  // Checked on reading alone. A null basic set passes, because the start-up flow skips it.
  if (archive.IsReading() && !_initialLoadingData) archive.Fail("expected \"_initialLoadingData\": the main-menu scene set");
  if (archive.IsReading() && !_initialTutorialLoadingData)
    archive.Fail("expected \"_initialTutorialLoadingData\": the scene set of the tutorial level");
}

}  // namespace Implementations::Loading
