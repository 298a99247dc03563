/*
 * Reads and writes a scene set's scenes and preload contracts with one routine, and rejects a null
 * contract.
 */
#include "Loading/Basics/LoadingData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Loading {

void LoadingData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_loadingParameters", _loadingParameters);
  archive.Field("_preloadContracts", _preloadContracts);
  if (!archive.IsReading()) return;
  // The reported index counts from 0: a null second contract is named as 1.
  for (std::size_t i = 0; i < _preloadContracts.size(); ++i)
    if (!_preloadContracts[i]) archive.Fail("expected a load contract at \"_preloadContracts\" " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Loading
