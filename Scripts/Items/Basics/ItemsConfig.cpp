/*
 * Loads the item kinds and rejects null entries on reading only. Entries count from 0, so a null
 * second kind is reported as entry 1.
 */
#include "Items/Basics/ItemsConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Items {

void ItemsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemsDatas", _itemsDatas);
  if (!archive.IsReading()) return;
  for (std::size_t i = 0; i < _itemsDatas.size(); ++i)
    if (!_itemsDatas[i]) archive.Fail("expected an ItemData at \"_itemsDatas\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Items
