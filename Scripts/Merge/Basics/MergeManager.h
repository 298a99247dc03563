#pragma once

#include <memory>
#include <vector>

#include "Items/Basics/Item.h"
#include "Merge/Basics/MergeConfig.h"

namespace Engine {
class Resolver;
}
namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Merge {

/// Checks proposed merges against `MergeConfig` and builds the merged item. It changes no
/// inventory: the caller removes the used items and adds the result.
class MergeManager {
 public:
  /// Injects every slot of every configured merge (and so their requirements).
  void Construct(std::shared_ptr<MergeConfig> mergeConfig, Inventories::InventoriesManager& inventoriesManager,
                 Engine::Resolver& resolver);
  /// For building without a container: the slots' requirements are expected to be ready.
  void UseConfig(std::shared_ptr<MergeConfig> mergeConfig);

  /// True when the target's kind and level have a merge with one slot per item and slot i
  /// accepts item i. A target without a configured merge cannot be merged.
  bool CheckMergeAvailability(const Items::Item& targetItem, const std::vector<std::shared_ptr<Items::Item>>& itemsToMerge) const;
  /// A new item with the target's attributes (its own unique id) one level higher, or null when the check fails.
  std::shared_ptr<Items::Item> TryMerge(const Items::Item& targetItem,
                                        const std::vector<std::shared_ptr<Items::Item>>& itemsToMerge) const;

 private:
  std::shared_ptr<MergeConfig> _mergeConfig;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;  // held for the callers that remove the used items
};

}  // namespace Implementations::Merge
