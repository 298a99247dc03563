/*
 * Moves the drop settings to or from an archive and checks them after a read; values given through
 * Set are written unchecked.
 */
#include "Levels/Basics/GameplayDropConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Levels {

void GameplayDropConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_dropsAmountPerLevel", _dropsAmountPerLevel);
  archive.Field("_winsToUnlock", _winsToUnlock);
  archive.Field("_itemsGroupsIds", _itemsGroupsIds);
  if (!archive.IsReading()) return;
  if (_dropsAmountPerLevel < 0 || _winsToUnlock < 0)
    archive.Fail("expected \"_dropsAmountPerLevel\" and \"_winsToUnlock\" of 0 or more");
  // An empty table passes, since the loop has nothing to visit; an empty group inside it does not.
  for (const auto& group : _itemsGroupsIds)
    if (group.empty()) archive.Fail("expected every group of \"_itemsGroupsIds\" to hold a reward");
}

}  // namespace Implementations::Levels
