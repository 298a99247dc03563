#pragma once

#include <string_view>

#include "Cases/Basics/CasesManager.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Basics/IRewardHandler.h"
#include "Rewards/Basics/RewardRecords.h"

namespace Implementations::Rewards {

/// Grants case rewards by opening the case; keeps what the last opening gave as its status.
class CaseRewardHandler : public Services::Rewards::RewardHandler<CaseReward>,
                          public Engine::ISerializable,
                          public Engine::Injectable<CaseRewardHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.CaseRewardHandler, Game";
  using RegisteredBases =
      Engine::BasesOf<CaseRewardHandler, Engine::ISerializable, Services::Rewards::IRewardHandler>;

  void Construct(Cases::CasesManager& casesManager) { _casesManager = &casesManager; }

  /// A copy of the last opening's status, whatever reward is passed (empty before the first).
  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(
      const std::shared_ptr<Services::Rewards::IReward>&) override {
    return std::make_shared<CaseRewardStatus>(_lastStatus);
  }
  /// True for a case reward whose case is configured, so an offer never pays for a case that cannot open.
  Engine::Task<bool> CanReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    const auto* caseReward = dynamic_cast<const CaseReward*>(reward.get());
    co_return caseReward != nullptr && _casesManager != nullptr &&
        _casesManager->GetCaseData(caseReward->CaseId()) != nullptr;
  }
  /// Opens the case; false for another class or a case id that is not configured.
  Engine::Task<bool> TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    const auto* caseReward = dynamic_cast<const CaseReward*>(reward.get());
    if (caseReward == nullptr || _casesManager == nullptr) co_return false;
    const bool configured = _casesManager->GetCaseData(caseReward->CaseId()) != nullptr;
    _lastStatus.CaseId = caseReward->CaseId();
    _lastStatus.Rewards = _casesManager->OpenPurchasedCase(caseReward->CaseId());
    co_return configured;
  }
  void Serialize(Engine::JsonArchive&) override {}

 private:
  Cases::CasesManager* _casesManager = nullptr;
  CaseRewardStatus _lastStatus;
};

}  // namespace Implementations::Rewards
