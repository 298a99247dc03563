#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/IData.h"

namespace Services::Rewards {

/// A gain the player receives: a plain record, granted by the handler registered for its class.
class IReward : public Implementations::Fundamentals::IData {
 public:
  static constexpr std::string_view kTypeName = "Services.Rewards.IReward, Game";
  using RegisteredBases = Engine::BasesOf<IReward, Implementations::Fundamentals::IData>;
};

/// What a handler can report about a reward it granted.
class IRewardStatus : public Implementations::Fundamentals::IData {
 public:
  static constexpr std::string_view kTypeName = "Services.Rewards.IRewardStatus, Game";
  using RegisteredBases = Engine::BasesOf<IRewardStatus, Implementations::Fundamentals::IData>;
};

}  // namespace Services::Rewards
