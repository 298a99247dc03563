#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Rewards/Basics/IReward.h"

// The reward records besides the item reward. Each holds only its authored fields, so
// they share this catalogue header.
namespace Implementations::Rewards {

/// One token ("_tokenId").
class TokenReward : public Engine::Registered<TokenReward, Engine::ISerializable, Services::Rewards::IReward> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.TokenReward, Game";

  TokenReward() = default;
  explicit TokenReward(std::string tokenId) : _tokenId(std::move(tokenId)) {}
  const std::string& GetText() const { return _tokenId; }
  std::string ToString() const { return "Token reward: " + _tokenId; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _tokenId;
};

/// The opening of a case ("_caseId").
class CaseReward : public Engine::Registered<CaseReward, Engine::ISerializable, Services::Rewards::IReward> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.CaseReward, Game";

  CaseReward() = default;
  explicit CaseReward(std::string caseId) : _caseId(std::move(caseId)) {}
  const std::string& CaseId() const { return _caseId; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _caseId;
};

/// A bundle of other rewards ("_rewards"), granted entry by entry.
class ComplexReward : public Engine::Registered<ComplexReward, Engine::ISerializable, Services::Rewards::IReward> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Rewards.ComplexReward, Game";
  using RewardList = std::vector<std::shared_ptr<Services::Rewards::IReward>>;

  ComplexReward() = default;
  explicit ComplexReward(RewardList rewards) : _rewards(std::move(rewards)) {}
  const RewardList& Rewards() const { return _rewards; }
  RewardList& Rewards() { return _rewards; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  RewardList _rewards;
};

/// The result of the last case opening: the case and what it gave.
struct CaseRewardStatus : public Engine::Registered<CaseRewardStatus, Services::Rewards::IRewardStatus> {
  static constexpr std::string_view kTypeName = "Implementations.Rewards.CaseRewardStatus, Game";

  std::string CaseId;
  std::vector<std::shared_ptr<Services::Rewards::IReward>> Rewards;
};

}  // namespace Implementations::Rewards
