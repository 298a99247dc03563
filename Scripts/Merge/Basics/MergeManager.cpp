/*
 * Decides whether a list of items fits the merge configured for a target's data id and level, and
 * builds the resulting item. TryMerge starts with CheckMergeAvailability, and both need the
 * configuration that Construct or UseConfig stores.
 */
#include "Merge/Basics/MergeManager.h"

#include "Engine/Injection/Resolver.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesManager.h"

namespace Implementations::Merge {
namespace {

// An item without a level attribute counts as level 0, so its merge is looked up under level 0.
int LevelOf(const Items::Item& item) {
  auto level = item.GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>();
  return level ? level->Value() : 0;
}

}  // namespace

void MergeManager::Construct(std::shared_ptr<MergeConfig> mergeConfig, Inventories::InventoriesManager& inventoriesManager,
                             Engine::Resolver& resolver) {
  UseConfig(std::move(mergeConfig));
  _inventoriesManager = &inventoriesManager;
  for (const auto& data : _mergeConfig->GetAllMergeDatas())
    if (data)
      for (const auto& slot : data->MergeSlots())
        if (slot) slot->Construct(resolver);
}

void MergeManager::UseConfig(std::shared_ptr<MergeConfig> mergeConfig) {
  // A null configuration becomes a default-constructed one, so the lookups can dereference
  // _mergeConfig without a test.
  _mergeConfig = mergeConfig ? std::move(mergeConfig) : std::make_shared<MergeConfig>();
}

bool MergeManager::CheckMergeAvailability(const Items::Item& targetItem,
                                          const std::vector<std::shared_ptr<Items::Item>>& itemsToMerge) const {
  auto data = _mergeConfig->GetMergeData(targetItem.DataId(), LevelOf(targetItem));
  if (!data) return false;
  const auto& slots = data->MergeSlots();
  // Items are matched by position, not searched for: two slots and three items fail here, and the
  // right items in swapped order can fail in the loop.
  if (slots.size() != itemsToMerge.size()) return false;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (!itemsToMerge[i] || !slots[i]->Check(*itemsToMerge[i])) return false;
  return true;
}

std::shared_ptr<Items::Item> MergeManager::TryMerge(const Items::Item& targetItem,
                                                    const std::vector<std::shared_ptr<Items::Item>>& itemsToMerge) const {
  if (!CheckMergeAvailability(targetItem, itemsToMerge)) return nullptr;
  auto merged = std::make_shared<Items::Item>(targetItem, targetItem.Amount());
  const Fundamentals::AttributeMap& source = targetItem.Attributes();
  for (std::size_t t = 0; t < source.Size(); ++t) {
    const Fundamentals::ITag* tag = source.TagAt(t).get();
    for (const auto& attribute : source.ListAt(t)) {
      if (auto stored = merged->GetAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(tag, attribute.get()))
        stored->SetInstance(attribute.get());  // a unique id keeps its own value
      else
        merged->AddAttribute<Fundamentals::ITag, Fundamentals::IAttribute>(tag, attribute->CopyInstance());
    }
  }
  // Raised after the copy loop, which would otherwise put the target's level back. A target at
  // level 2 gives a result at level 3; one without a level gets none.
  if (auto level = merged->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>())
    level->SetValue(level->Value() + 1);
  return merged;
}

}  // namespace Implementations::Merge
