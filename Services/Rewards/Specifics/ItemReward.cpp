/*
 * Derives an item reward's text, hash and JSON form from its id and amount.
 */
#include "Rewards/Specifics/ItemReward.h"

#include <functional>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Rewards {

std::string ItemReward::ToString() const { return "Item reward: " + _itemId + " " + std::to_string(_amount); }

std::size_t ItemReward::Hash() const {
  // Mixes in both fields that operator== compares, so equal rewards hash alike.
  const std::size_t idHash = std::hash<std::string>{}(_itemId);
  return idHash ^ (std::hash<int>{}(_amount) + 0x9e3779b97f4a7c15ULL + (idHash << 6) + (idHash >> 2));
}

void ItemReward::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_itemId", _itemId);
  archive.Field("_amount", _amount);
}

}  // namespace Implementations::Rewards
