/*
 * Passes the settings through one archive for both reading and writing, and fails a read that
 * leaves a required name empty.
 */
#include "Inventories/Basics/InventoriesConfig.h"

namespace Implementations::Inventories {

void InventoriesConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_inventoryDatabaseKey", _inventoryDatabaseKey);
  archive.Field("_inventoryDefaultId", _inventoryDefaultId);
  archive.PairsField("_initialItems", _initialItems);
  // The checks below concern loaded data only, so writing stops here.
  if (!archive.IsReading()) return;
  if (_inventoryDatabaseKey.empty()) archive.Fail("expected \"_inventoryDatabaseKey\" to name the record");
  if (_inventoryDefaultId.empty()) archive.Fail("expected \"_inventoryDefaultId\" to name the default inventory");
}

}  // namespace Implementations::Inventories
