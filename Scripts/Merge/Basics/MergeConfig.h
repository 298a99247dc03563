#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/ItemKey.h"
#include "Merge/Basics/MergeData.h"

namespace Implementations::Merge {

/// What may be merged into an item: "_mergeDatas", an object keyed by item data id whose
/// lists hold at index k the merge of items at level k + 1.
class MergeConfig : public Engine::Registered<MergeConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.MergeConfig, Game";
  using MergeDatas = std::vector<std::pair<Items::ItemKey, std::vector<std::shared_ptr<MergeData>>>>;

  const MergeDatas& Datas() const { return _mergeDatas; }
  void SetMergeDatas(MergeDatas datas) { _mergeDatas = std::move(datas); }

  /// The merge of items of the kind at `level` (from 1), or null.
  std::shared_ptr<MergeData> GetMergeData(const std::string& itemId, int level) const;
  /// Every merge of every kind, in map order.
  std::vector<std::shared_ptr<MergeData>> GetAllMergeDatas() const;

  /// Reads "_mergeDatas"; a null merge fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  MergeDatas _mergeDatas;
};

}  // namespace Implementations::Merge
