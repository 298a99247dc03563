/*
 * Reads and writes the key's inner value directly, so "_itemKey" is not a nested object.
 */
#include "Merge/Specifics/Requirements/ItemIdRequirement.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Merge {

void ItemIdRequirement::Serialize(Engine::JsonArchive& archive) { archive.Field("_itemKey", _itemKey.Value); }

}  // namespace Implementations::Merge
