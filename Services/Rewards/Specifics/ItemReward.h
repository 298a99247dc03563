#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Basics/IReward.h"

namespace Implementations::Rewards {

/// A reward of an amount of one item kind, granted into the default inventory. It sits
/// with the reward service because level and drop tables below the game's rewards side hold it.
class ItemReward : public Engine::Registered<ItemReward, Engine::ISerializable, Services::Rewards::IReward> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.ItemReward, Game";

  ItemReward() = default;
  ItemReward(std::string itemId, int amount) : _itemId(std::move(itemId)), _amount(amount) {}

  const std::string& ItemId() const { return _itemId; }
  int Amount() const { return _amount; }
  void SetAmount(int amount) { _amount = amount; }

  /// "Item reward: <id> <amount>".
  std::string ToString() const;
  std::size_t Hash() const;
  friend bool operator==(const ItemReward& a, const ItemReward& b) {
    return a._itemId == b._itemId && a._amount == b._amount;
  }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _itemId;
  int _amount = 0;
};

}  // namespace Implementations::Rewards
