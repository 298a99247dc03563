#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Basics/IRewardHandler.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Rewards/Basics/RewardsManager.h"

namespace Implementations::Rewards {

/// Grants bundles: awaits each entry in order and reports true only when every entry was
/// granted. A bundle met again inside itself (directly or through other bundles) is a
/// cycle: that entry is refused with an error and the bundle reports false, its other
/// entries still granted once.
class ComplexRewardHandler : public Services::Rewards::RewardHandler<ComplexReward>,
                             public Engine::ISerializable,
                             public Engine::Injectable<ComplexRewardHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.ComplexRewardHandler, Game";
  using RegisteredBases =
      Engine::BasesOf<ComplexRewardHandler, Engine::ISerializable, Services::Rewards::IRewardHandler>;

  void Construct(RewardsManager& rewardsManager) { _rewardsManager = &rewardsManager; }

  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(
      const std::shared_ptr<Services::Rewards::IReward>&) override {
    return nullptr;
  }
  /// True when every entry can be received (a cycle answers false).
  Engine::Task<bool> CanReceive(std::shared_ptr<Services::Rewards::IReward> reward) override;
  Engine::Task<bool> TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) override;
  void Serialize(Engine::JsonArchive&) override {}

 private:
  Engine::Task<bool> ForEachEntry(std::shared_ptr<Services::Rewards::IReward> reward, bool grant);

  RewardsManager* _rewardsManager = nullptr;
  std::vector<const Services::Rewards::IReward*> _open;  // bundles being walked, outermost first
};

}  // namespace Implementations::Rewards
