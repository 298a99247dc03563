/*
 * Maps the four fields of a store price to their archive keys, with the same calls serving reading
 * and writing.
 */
#include "Purchases/Basics/InAppPrice.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Purchases {

void InAppPrice::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_inAppId", _inAppId);
  archive.Field("_displayPrice", _displayPrice);
  archive.Field("_itemType", _itemType);
  archive.Field("_cartType", _cartType);
}

}  // namespace Implementations::Purchases
