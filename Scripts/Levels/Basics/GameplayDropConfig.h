#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Levels {

/// A level's item drops: how many enemies carry an item in one run, the wins needed
/// before the level drops anything, and the drop table, a list of groups of rewards.
class GameplayDropConfig : public Engine::Registered<GameplayDropConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.GameplayDropConfig, Game";

  int DropsAmountPerLevel() const { return _dropsAmountPerLevel; }
  int WinsToUnlock() const { return _winsToUnlock; }
  const std::vector<std::vector<Rewards::ItemReward>>& ItemsGroupsIds() const { return _itemsGroupsIds; }

  void Set(int dropsAmountPerLevel, int winsToUnlock, std::vector<std::vector<Rewards::ItemReward>> groups) {
    _dropsAmountPerLevel = dropsAmountPerLevel;
    _winsToUnlock = winsToUnlock;
    _itemsGroupsIds = std::move(groups);
  }

  /// Reads or writes "_dropsAmountPerLevel", "_winsToUnlock" and "_itemsGroupsIds"; a read
  /// fails with file and path on a negative count or an empty group.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  int _dropsAmountPerLevel = 3;
  int _winsToUnlock = 0;
  std::vector<std::vector<Rewards::ItemReward>> _itemsGroupsIds;
};

}  // namespace Implementations::Levels
