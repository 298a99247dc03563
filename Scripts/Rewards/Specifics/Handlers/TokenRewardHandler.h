/*
 * Turns a token reward into one registered token. CanReceive does not look at the reward, so the
 * class is checked only in TryReceive, whose true means that the reward was a token reward and a
 * manager was set.
 */
#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Basics/IRewardHandler.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Tokens/Basics/TokensManager.h"

namespace Implementations::Rewards {

/// Grants token rewards: one token each.
class TokenRewardHandler : public Services::Rewards::RewardHandler<TokenReward>,
                           public Engine::ISerializable,
                           public Engine::Injectable<TokenRewardHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.TokenRewardHandler, Game";
  using RegisteredBases =
      Engine::BasesOf<TokenRewardHandler, Engine::ISerializable, Services::Rewards::IRewardHandler>;

  // The manager is borrowed, not owned, and must outlive the handler.
  void Construct(Tokens::TokensManager& tokensManager) { _tokensManager = &tokensManager; }

  std::shared_ptr<Services::Rewards::IRewardStatus> GetRewardStatus(
      const std::shared_ptr<Services::Rewards::IReward>&) override {
    return nullptr;
  }
  Engine::Task<bool> CanReceive(std::shared_ptr<Services::Rewards::IReward>) override { co_return true; }
  Engine::Task<bool> TryReceive(std::shared_ptr<Services::Rewards::IReward> reward) override {
    const auto* token = dynamic_cast<const TokenReward*>(reward.get());
    // Covers a null reward, another reward class and a call made before Construct; nothing is
    // registered in these cases.
    if (token == nullptr || _tokensManager == nullptr) co_return false;
    // Nothing here remembers earlier grants, so receiving the same reward again registers its
    // token again.
    _tokensManager->RegisterToken(token->GetText(), 1);
    co_return true;
  }
  void Serialize(Engine::JsonArchive&) override {}

 private:
  Tokens::TokensManager* _tokensManager = nullptr;
};

}  // namespace Implementations::Rewards
