/*
 * Stores an upgrade price as an item price followed by its progression step.
 */
#include "Purchases/Basics/UpgradePrice.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Purchases {

void UpgradePrice::Serialize(Engine::JsonArchive& archive) {
  // The base call also brings its refusal of a negative amount.
  ItemPrice::Serialize(archive);
  archive.Field("_progressionStep", _progressionStep);
}

}  // namespace Implementations::Purchases
