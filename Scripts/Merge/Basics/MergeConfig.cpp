/*
 * Looks up merges by item id and level, and converts between the stored list of pairs and a JSON
 * object.
 */
#include "Merge/Basics/MergeConfig.h"

#include <map>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Merge {

std::shared_ptr<MergeData> MergeConfig::GetMergeData(const std::string& itemId, int level) const {
  if (level <= 0) return nullptr;
  for (const auto& [key, datas] : _mergeDatas)
    if (key.Value == itemId)
      return static_cast<std::size_t>(level) <= datas.size() ? datas[static_cast<std::size_t>(level - 1)] : nullptr;
  return nullptr;
}

std::vector<std::shared_ptr<MergeData>> MergeConfig::GetAllMergeDatas() const {
  std::vector<std::shared_ptr<MergeData>> all;
  for (const auto& [key, datas] : _mergeDatas) all.insert(all.end(), datas.begin(), datas.end());
  return all;
}

void MergeConfig::Serialize(Engine::JsonArchive& archive) {
  // The map is sorted by id, so after a read the entries, and thus `GetAllMergeDatas`, follow id
  // order rather than file order.
  std::map<std::string, std::vector<std::shared_ptr<MergeData>>> byId;
  for (const auto& [key, datas] : _mergeDatas) byId[key.Value] = datas;
  archive.Field("_mergeDatas", byId);
  // Writing ends here; only a read rebuilds `_mergeDatas`.
  if (!archive.IsReading()) return;
  _mergeDatas.clear();
  for (auto& [id, datas] : byId) {
    for (std::size_t i = 0; i < datas.size(); ++i)
      if (!datas[i]) archive.Fail("expected a merge in \"_mergeDatas\" of \"" + id + "\" entry " + std::to_string(i) + ", found null");
    _mergeDatas.emplace_back(Items::ItemKey(id), std::move(datas));
  }
}

}  // namespace Implementations::Merge
