#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/AttributableAssetData.h"
#include "Merge/Basics/MergeSlot.h"

namespace Implementations::Merge {

/// The slots of one merge ("_mergeSlots"): item i of a merge goes into slot i.
class MergeData : public Engine::Registered<MergeData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.MergeData, Game";

  const std::vector<std::shared_ptr<MergeSlot>>& MergeSlots() const { return _mergeSlots; }
  void SetMergeSlots(std::vector<std::shared_ptr<MergeSlot>> slots) { _mergeSlots = std::move(slots); }

  /// Reads the attributes and "_mergeSlots"; a null slot fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<MergeSlot>> _mergeSlots;
};

}  // namespace Implementations::Merge
