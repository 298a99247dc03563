/*
 * Looks up and serializes the level records of supports, kept as a list of pairs in file order.
 */
#include "Gear/Basics/SupportsUpgradeConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gear {

// Linear search: with a duplicate id the earlier entry wins.
std::shared_ptr<SupportUpgradeData> SupportsUpgradeConfig::Find(const std::string& itemId) const {
  for (const auto& [id, data] : _supportsUpgradesData)
    if (id == itemId) return data;
  return nullptr;
}

void SupportsUpgradeConfig::Serialize(Engine::JsonArchive& archive) {
  archive.PairsField("_supportsUpgradesData", _supportsUpgradesData);
  // Null entries are checked on reading only; writing stops here.
  if (!archive.IsReading()) return;
  for (const auto& [id, data] : _supportsUpgradesData)
    if (!data) archive.Fail("expected the levels of the support item \"" + id + "\", found null");
}

}  // namespace Implementations::Gear
