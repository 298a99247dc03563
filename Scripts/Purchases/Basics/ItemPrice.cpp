/*
 * Reads and writes an item price, refusing a negative amount on reading.
 */
#include "Purchases/Basics/ItemPrice.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Purchases {

void ItemPrice::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemId", _itemId);
  archive.Field("_amount", _amount);
  // The test follows the field call because it needs the value just read; 0 passes, -1 fails.
  if (archive.IsReading() && _amount < 0) archive.Fail("expected \"_amount\" to be 0 or more: a price never pays the player");
}

}  // namespace Implementations::Purchases
