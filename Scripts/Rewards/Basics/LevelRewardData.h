/*
 * Pairs a shared item reward with a flag that decides whether a loss pays it too. Copies of an
 * entry point to the same reward object, so a change made through one shows in the others.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Specifics/ItemReward.h"

namespace Implementations::Levels {

/// A reward entry of a level, optionally also granted when the level is lost.
class LevelRewardData : public Engine::Registered<LevelRewardData, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Levels.LevelRewardData, Game";

  LevelRewardData() = default;
  LevelRewardData(std::string itemId, int amount, bool receiveOnLose)
      : _reward(std::make_shared<Rewards::ItemReward>(std::move(itemId), amount)), _receiveOnLose(receiveOnLose) {}

  const std::shared_ptr<Rewards::ItemReward>& Reward() const { return _reward; }
  bool ReceiveOnLose() const { return _receiveOnLose; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  // Null in a default-built entry until a read fills it, so callers test it before use.
  std::shared_ptr<Rewards::ItemReward> _reward;
  bool _receiveOnLose = false;
};

}  // namespace Implementations::Levels
