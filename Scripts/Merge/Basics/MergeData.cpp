/*
 * Reads and writes one merge's attributes and slots; the merge check dereferences the slots, so a
 * null entry is refused while loading.
 */
#include "Merge/Basics/MergeData.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Merge {

void MergeData::Serialize(Engine::JsonArchive& archive) {
  AttributableAssetData::Serialize(archive);
  archive.Field("_mergeSlots", _mergeSlots);
  if (!archive.IsReading()) return;
  for (std::size_t i = 0; i < _mergeSlots.size(); ++i)
    if (!_mergeSlots[i]) archive.Fail("expected a slot in \"_mergeSlots\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Merge
