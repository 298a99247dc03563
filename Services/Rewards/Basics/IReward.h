#pragma once

#include <string_view>

#include "Fundamentals/Basics/IData.h"

#include "Engine/Core/Registered.h"

namespace Services::Rewards {

/// A gain the player receives: a plain record, granted by the handler registered for its class.
class IReward : public Engine::Registered<IReward, Implementations::Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Services.Rewards.IReward, Game";
};

/// What a handler can report about a reward it granted.
class IRewardStatus : public Engine::Registered<IRewardStatus, Implementations::Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Services.Rewards.IRewardStatus, Game";
};

}  // namespace Services::Rewards
